/*
 * Gathers one snapshot of the game's situation for the ability set-ups. read starts from the field
 * defaults and lets three readers overwrite what they can find, so a missing match, career or
 * level leaves its defaults standing. The kind of kick is settled after them, because a career
 * kick needs both the match and the career to have been found.
 */
#include "kick/ai/ability/AbilityInputs.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/league/EncounterVO.hpp"
#include "career/player/SKillDataUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/config/GlobalSetting.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {
namespace {

constexpr float kAcademyGoalsForAll = 50.0f;

void readMatch(AbilityInputs& in) {
    const MatchSimulator* sim = MatchSimulator::instance();
    if (!sim) return;
    auto team = TeamsConfigProxy::instance().getTeamVOByID(sim->enemeyTeam());
    if (!team) {
        log::warn("abilities: no team {} for the running match's opponent", sim->enemeyTeam());
        return;
    }
    // Set after the team lookup: an unknown opponent leaves matchRunning false, A at 0 and lead
    // empty, as if no match ran.
    in.matchRunning = true;
    in.A = team->clampledAblity() / 100.0f;
    // The result is kept by team1 and team2, so the user's side is worked out first: as team2 in a
    // 1:3 result, lead is 3 - 1 = 2.
    const bool mineFirst = sim->team1() == sim->myTeam();
    const int mine = mineFirst ? sim->result.team1Goals : sim->result.team2Goals;
    const int theirs = mineFirst ? sim->result.team2Goals : sim->result.team1Goals;
    in.lead = mine - theirs;
}

void readCareer(AbilityInputs& in) {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) return;
    // Season and round default to 1, which reads like the start of a career; careerLoaded tells
    // the two apart.
    in.careerLoaded = true;
    in.season = data->season;
    in.round = data->round;
    if (const LeagueVO* league =
            LeagueConfProxy::instance().getLeagueVOByIndex(data->myLeagueIndex))
        in.difficulty = league->difficulty;
    if (LeagueSession::hasInstance()) {
        const auto& evo = LeagueSession::instance().evo();
        in.leagueEncounter = evo && evo->isLeague();
    }
    in.dribbleSkill = SKillDataUtil::dribbleRatio();
}

void readLevel(AbilityInputs& in) {
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    if (!level) return;
    in.freeKick = level->isFreeKick();
    in.corner = level->isCornor();
}

}  // namespace

float AbilityInputs::lerp(float a, float b, float t) {
    // Clamping t keeps the result between a and b: lerp(0.75, 0.15, 1.2) gives 0.15.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float AbilityInputs::leadFactor(int lead) {
    if (lead >= 3) return 0.6f;
    if (lead == 2) return 0.75f;
    if (lead == 1) return 0.85f;
    return 1.0f;
}

AbilityInputs AbilityInputs::read() {
    AbilityInputs in;
    readMatch(in);
    readCareer(in);
    readLevel(in);
    in.careerKick = GameSession::mode == GameMode::LEAGUE;
    if (in.careerKick && (!in.matchRunning || !in.careerLoaded)) {
        log::warn("abilities: a league kick without a running match of a loaded career");
        in.careerKick = false;
    }
    in.academy = GameSession::mode == GameMode::ACADEMY;
    in.g = std::clamp(static_cast<float>(GameSession::goalNum) / kAcademyGoalsForAll, 0.0f, 1.0f) /
           100.0f;
    in.multiplier = GlobalSetting::keeperReactMultiper;
    return in;
}

}  // namespace brv
