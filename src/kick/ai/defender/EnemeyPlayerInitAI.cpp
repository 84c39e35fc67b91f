/*
 * Picks a defender's opening state from his distance to the ball, his side of it and the kind of
 * level, then turns him roughly toward the ball. Without a ball or level data he just waits,
 * unturned.
 */
#include "kick/ai/defender/EnemeyPlayerInitAI.hpp"

#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "data/config/GameConfig.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerRunToPosAI.hpp"
#include "kick/ai/defender/EnemeyPlayerWaitAI.hpp"
#include "kick/ai/defender/EnmeyPlayerWatchBallAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

bool EnemeyPlayerInitAI::isClose(glm::vec3 at, glm::vec3 ball, const LevelData& level) {
    const float d = glm::length(ball - at);
    const bool openPlay = level.isNormal() || level.isSideLine();
    // Being farther from the goal than the ball widens the limit: in open play a defender 12 m
    // away on the field side is close, one 12 m away on the goal side is not.
    const bool close = d <= kNear || (d < kNearSide && openPlay && at.z < ball.z);
    // Anyone within 4 m of the goal's depth is never close, so he does not run in.
    return close && GameConfig::doorPos.z - at.z > 4.0f;
}

void EnemeyPlayerInitAI::start() {
    auto* body = gameObject().getComponent<BasePlayer>();
    if (body) body->stand();
    GameObject* ball = _ball.get();
    const auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    if (!ball || !level) {
        setAI<EnemeyPlayerWaitAI>();
        return;
    }
    const glm::vec3 at = transform().position();
    const glm::vec3 b = ball->transform().position();
    if (isClose(at, b, *level)) {
        if (level->isBallStatic())
            setAI<EnemeyPlayerWaitAI>();
        else
            setAI<EnemeyPlayerRunToPosAI>();
    } else if (glm::length(b - at) <= kWatch && at.z > b.z && level->playerWallNum == 0) {
        setAI<EnmeyPlayerWatchBallAI>();
    } else {
        setAI<EnemeyPlayerWaitAI>();
    }
    const glm::vec3 offset = DefenderBody::flat(b - at);
    // In the air he keeps his facing, and directly above or below the ball there is no direction
    // to turn to.
    if (!body || !body->ground || glm::length(offset) == 0.0f) return;
    const glm::vec3 dir = math::angleAxisDegrees(Random::range(-kTurn, kTurn), {0, 1, 0}) * offset;
    DefenderBody::face(gameObject(), dir);
}

}  // namespace brv
