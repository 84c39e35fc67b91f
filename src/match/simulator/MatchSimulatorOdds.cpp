// Whether a computer chance scores: the teams' strengths, bent towards a close match the
// player can still win.
#include <algorithm>

#include "career/league/DifficultyUtil.hpp"
#include "data/config/GlobalSetting.hpp"
#include "data/match/MatchSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Random.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr float kPenaltyNoGoal = 0.2f;
constexpr float kCupStrength = 1.2f;
constexpr float kCupStrengthCap = 99.0f;
constexpr float kSure = 1.0f;  // a threshold of 1 or more: no goal
constexpr float kDefenceBoostChance = 0.25f;
constexpr int kFirstSeasonKindRounds = 13;
constexpr int kWinPoints = 3;

struct Form {
    int wins = 0;    // W: most recent league matches in a row with 3 points
    int noWins = 0;  // N: most recent ones in a row with at most 2 points
};

Form recentForm() {
    Form form;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return form;
    const auto& records = career->records;
    for (auto it = records.rbegin(); it != records.rend() && it->points == kWinPoints; ++it)
        ++form.wins;
    for (auto it = records.rbegin(); it != records.rend() && it->points < kWinPoints; ++it)
        ++form.noWins;
    return form;
}

// The factor on p after a run of wins: 0.9 for two, down to 0.6 for five or more.
float winRunFactor(int wins) {
    static constexpr float kFactors[] = {0.9f, 0.8f, 0.7f, 0.6f};
    return kFactors[std::min(wins, 5) - 2];
}

bool earlyFirstSeason() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career && career->season == 1 && career->round <= kFirstSeasonKindRounds;
}
}  // namespace

float MatchSimulator::getDefence(int team) const {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    float ability = vo ? vo->ability : 0.0f;
    if (team == _myTeam) return ability * GlobalSetting::myAbilityMultiper;
    if (_isCup) return std::min(kCupStrength * ability, kCupStrengthCap);
    return ability;
}

float MatchSimulator::getAttack(int team) const { return getDefence(team); }

float MatchSimulator::noGoalFigure(const MatchEventVO& vo, float d, float a) const {
    float p = vo.action == KickType::PENALTY ? kPenaltyNoGoal : d / (d + a);
    if (!_evo.isLeague()) return d > a ? p * 1.2f : p;
    int o = opponentTeamGoals();
    int g = myTeamGoals();
    int f = result.playerMiss + result.passFail + result.dribbleFail;
    Form form = recentForm();
    if (o >= g && form.noWins >= 2)
        p = p * (1.0f + static_cast<float>(o - g + form.noWins) / 10.0f);
    else if (o <= f && !earlyFirstSeason() && form.wins >= 2)
        p = p * winRunFactor(form.wins);
    else if (form.wins < 2 && form.noWins < 2)
        p = d > a ? p * 1.2f : p * 1.1f;
    if (form.wins < 2 && o >= f) p = 1.0f;
    return p;
}

float MatchSimulator::noGoalThreshold(float p, float d, float a) const {
    int o = opponentTeamGoals();
    int g = myTeamGoals();
    int f = result.playerMiss + result.passFail + result.dribbleFail;
    float r =
        DifficultyUtil::getGoalRatioByPlayerMiss(f, _eventManager->totalPlayerTriggerNum, _evo);
    float q = d / a;
    float m = p * r;
    if (f <= 3 && ((o >= 1 && q >= 1.5f) || (o >= 2 && q >= 1.3f))) m = kSure;
    if (d > a && f == 0) m = kSure;
    if (_evo.isLeague()) {
        if (o >= DifficultyUtil::getEnemeyMaxGoals()) m = kSure;
        if (o - g >= DifficultyUtil::getEnemeyMaxMoreGoals()) m = kSure;
    }
    if (leftOpponenetChance() == 0 && f == 0) m = kSure;
    if (o - g >= 1 && (f <= 1 || leftMyShootChance() == 0)) m = kSure;
    MatchSession* session = MatchSession::instance();
    if (ShoesBuff::defenceBoost() && session && !session->defenceBoostWorked) {
        bool works =
            Random::value() <= kDefenceBoostChance || o - g > 1 || leftOpponenetChance() == 0;
        if (works) {
            session->defenceBoostWorked = true;
            m = kSure;
        }
    }
    return m;
}

bool MatchSimulator::calIsGoal(const MatchEventVO& vo) {
    if (vo.playerTrigger || vo.isStartEvent || vo.isEndEvent) return false;
    float d = getDefence(vo.defenceTeam());
    float a = getAttack(vo.attackTeam);
    if (d <= 0.0f || a <= 0.0f) return false;  // a team missing from the table cannot score
    float m = noGoalThreshold(noGoalFigure(vo, d, a), d, a);
    // Every computer chance of extra time scores, so extra time always ends with a winner.
    float threshold = _isExtraMatchTime ? 0.0f : m;
    return Random::range(0.0001f, 0.9999f) >= threshold;
}

}  // namespace brv
