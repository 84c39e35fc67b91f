/*
 * Does nothing until the shot is taken, then runs its checks in a fixed order each frame: a win,
 * then a loss or a held ball, then time and distance. passedTime grows only in frames that end in
 * no change of state, so the wait before the kick does not count.
 */
#include "kick/ai/defender/PlayerStandNearPostAI.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/EnemeyPlayerHappyAI.hpp"
#include "kick/ai/defender/EnemeyPlayerSadAI.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void PlayerStandNearPostAI::start() {
    _myTrams = &transform();
    if (GameObject* ball = _ball.get()) _ballTrans = &ball->transform();
    _moveComp = gameObject().getComponent<PlayerMove>();
}

void PlayerStandNearPostAI::onUpdate() {
    const GameSession* s = GameSession::instance;
    if (!s || !s->shooted || !_ballTrans) return;
    if (s->isWin()) {
        setAI<EnemeyPlayerSadAI>();
        return;
    }
    if (s->isLose() || s->holded) {
        setAI<EnemeyPlayerHappyAI>();
        return;
    }
    const glm::vec3 ball = _ballTrans->position();
    if (_moveComp) _moveComp->looAtTarget(ball, kTurn);
    // Either condition is enough: a ball 5 m away brings him in on the first frame of play, one
    // that stays 10 m off after reactTime.
    if (passedTime >= reactTime || glm::length(ball - _myTrams->position()) < kNear) {
        BackToDefence::to(*this, kReactMultiper);
        return;
    }
    passedTime += static_cast<float>(engine().clock().deltaTime);
}

}  // namespace brv
