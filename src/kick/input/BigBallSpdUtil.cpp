/*
 * Multiplies a base speed by an opponent factor and a volley factor, and BigBall::chooseStart then
 * holds the result within its limits.
 */
#include "kick/input/BigBallSpdUtil.hpp"

#include <algorithm>

#include "career/player/SKillDataUtil.hpp"
#include "data/tables/league/TeamVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr float kWeakestAbility = 20.0f;

// 0 for an opponent of ability 20 or less (or none), 1 from 120 on.
float opponentShare() {
    const MatchSimulator* match = MatchSimulator::instance();
    if (!match) return 0.0f;
    auto team = TeamsConfigProxy::instance().getTeamVOByID(match->enemeyTeam());
    const float ability = team ? team->clampledAblity() : kWeakestAbility;
    // An ability of 70 gives 0.5.
    return std::min((std::max(ability, kWeakestAbility) - kWeakestAbility) / 100.0f, 1.0f);
}
}  // namespace

float BigBallSpdUtil::getSpd(float spd) {
    const float v = std::clamp(SKillDataUtil::vollyRatio(), 0.0f, 1.0f);
    // With an opponent share of 0.5 and a volley ratio of 0.5 the factor is 0.825 * 0.85, about
    // 0.7, so a speed of 7 becomes 4.9.
    if (GameSession::mode == GameMode::LEAGUE)
        return spd * (0.65f + 0.35f * opponentShare()) * (1.0f - 0.3f * v);
    return spd * (0.8f - 0.15f * v);
}

}  // namespace brv
