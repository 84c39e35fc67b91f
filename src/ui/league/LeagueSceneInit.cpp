/*
 * Picks the first screen of the career scene and opens it. init() takes a verdict from decide(),
 * which only reads the running match, the session mode and the loaded career, and then acts on it.
 * Skipping weeks passes init() back as the callback, so the choice is made afresh afterwards. When
 * the coin-kick, skill or contract screen cannot be built, openInstead() falls back to the hub or
 * to a new career.
 */
#include "ui/league/LeagueSceneInit.hpp"

#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/round/SkipNoMeRound.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ChooseNationView.hpp"
#include "ui/league/CoinKickView.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/TopMainView.hpp"

namespace brv {

// The order of tests is the rule here: a running match beats the mode, and both modes beat the
// career, so coin kick and replay need no career loaded.
LeagueSceneInit::First LeagueSceneInit::decide() {
    if (MatchSimulator::instance()) return First::MatchGoesOn;
    if (GameSession::mode == GameMode::ACADEMY) return First::CoinKick;
    if (GameSession::mode == GameMode::REPLAY) return First::Replay;
    const std::shared_ptr<LeagueStatusVO>& career = CookieForLeague::currentLeagueData();
    if (!career) return First::NewCareer;
    return decideForCareer(*career);
}

LeagueSceneInit::First LeagueSceneInit::decideForCareer(const LeagueStatusVO& career) {
    // Even with the skills full, a point left opens the screen for a level not shown yet:
    // lastLevelShowed 4 at level 5 opens it, 5 at level 5 goes on to the season tests.
    if (!career.retired && StatisticsUtil::enableSkills() >= 1) {
        if (!StatisticsUtil::isSKillFull()) return First::AssignSkills;
        if (career.lastLevelShowed < ExpUtil::currentLevel()) return First::AssignSkills;
    }
    // One unfinished competition keeps the season going, so a finished league with a cup still
    // running does not reach the contract result.
    if (!career.isAllSeasonEnd() || !CupSimulator::isAllCupEnd()) {
        auto status = career.myTeamStatus();
        std::string league = status ? status->leagueIndex : std::string();
        if (!AllEncounterUtil::getEncounterVO(career.myTeam, career.round, league, true))
            return First::SkipWeeks;
        return First::Hub;
    }
    return career.finalAwardGot ? First::Hub : First::ContractResult;
}

void LeagueSceneInit::init() {
    First first = decide();
    // Leaves before the kit resets below, so a running match keeps its kits.
    if (first == First::MatchGoesOn) return;
    LeagueClothesSession::myKit = 0;
    LeagueClothesSession::enemeyKit = 0;
    switch (first) {
        case First::MatchGoesOn:
        case First::Replay:
            return;
        case First::CoinKick:
            if (!CoinKickView::create()) openInstead();
            return;
        case First::NewCareer:
            ChooseNationView::create();
            return;
        case First::SkipWeeks:
            SkipNoMeRound::create([this] { init(); });
            return;
        case First::AssignSkills:
            // A null from create() with an instance present means the screen is already open, so
            // nothing is opened over it.
            if (!AssignSkillView::create() && !AssignSkillView::instance()) openInstead();
            return;
        case First::ContractResult:
            openContractResult();
            return;
        case First::Hub:
            openHubLater();
            return;
    }
}

void LeagueSceneInit::openContractResult() {
    const std::shared_ptr<LeagueStatusVO>& career = CookieForLeague::currentLeagueData();
    if (!ContractResultView::create(career ? career->myContract : nullptr)) {
        openInstead();
        return;
    }
    TopMainView::create();
}

void LeagueSceneInit::openInstead() {
    if (CookieForLeague::currentLeagueData())
        openHubLater();
    else
        ChooseNationView::create();
}

void LeagueSceneInit::openHubLater() {
    delayedCall(this, kHubDelay, [] { LeagueMainView::create(); });
}

}  // namespace brv
