/*
 * Throws a defender at the ball holder in one of two poses picked at even odds, with collider and
 * gravity off until he leaves the state. A delay leads from the lunge to recover, whose pose sets
 * _resumed when it ends. The update corrects his height throughout, then turns him toward the ball
 * for a set time and switches the physics back on before handing over.
 */
#include "kick/ai/defender/EnemeyPlayerTaclePlayerlAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void EnemeyPlayerTaclePlayerlAI::start() {
    KeeperBody::setShadow(gameObject(), false);
    aniDex = Random::value() < 0.5f ? 1 : 2;
    const char* animation = aniDex == 1 ? "taclePlayer" : "taclePlayer2";
    if (_ani) _ani->playAni(animation);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    DefenderBody::stopBody(gameObject());
    KeeperBody::setCollider(gameObject(), false);
    DefenderBody::setGravity(gameObject(), false);
    delayTo([this] { recover(); }, kLunge);
    sideOn(animation);
}

void EnemeyPlayerTaclePlayerlAI::sideOn(const char* animation) {
    GameObject* ball = _ball.get();
    if (!ball) return;
    const GameSession* s = DefenderBody::session();
    const GameObject* holder = s ? s->HoldingBallTeamMate().get() : nullptr;
    const glm::vec3 b = ball->transform().position();
    DefenderBody::face(gameObject(),
                       (holder ? holder->transform().position() : b) - transform().position());
    const auto* ballRig = ball->getComponent<Rigidbody>();
    glm::vec3 v = ballRig ? ballRig->velocity() : glm::vec3(0.0f);
    // A still ball has no direction to choose a side by, so the way from the holder to the ball
    // stands in for its velocity.
    if (glm::length(v) == 0.0f && holder) v = b - holder->transform().position();
    const glm::vec3 d = b - transform().position();
    const bool right = glm::dot(v, glm::cross(d, glm::vec3(0, 1, 0))) > 0.0f;
    KeeperBody::mirror(gameObject(), animation, right ? -1.0f : 1.0f);
}

void EnemeyPlayerTaclePlayerlAI::holdHeight() {
    // Without gravity nothing would bring him down again once the pose's limbs have pressed
    // into the ground and pushed him up; nor, with the capsule off, would anything stop a
    // downward drift once the recovery lifts the limbs off the ground: he would sink through
    // it for as long as the recovery lasts. Below the ground he is brought back up to it.
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (!rig) return;
    const glm::vec3 v = rig->velocity();
    const float y = transform().position().y;
    // At 0.05 m under the ground he rises at 0.5 m/s, more slowly as he nears it. At or above the
    // ground a climb of 2 m/s becomes 0, while a fall of -1 m/s is kept.
    const float vy = y < 0.0f ? -y * kBackUpRate : std::min(v.y, 0.0f);
    rig->setVelocity({v.x, vy, v.z});
}

void EnemeyPlayerTaclePlayerlAI::recover() {
    KeeperBody::setShadow(gameObject(), true);
    if (!_ani) {
        // With no pose to report its end, the recovery counts as finished at once; otherwise the
        // update would hold him here.
        _resumed = true;
        return;
    }
    _ani->playAni(aniDex == 1 ? "tacle_player_reset" : "tacle_player_reset2", false, [this] {
        if (replaced()) return;
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->stand();
        _resumed = true;
    });
}

void EnemeyPlayerTaclePlayerlAI::onUpdate() {
    // Runs ahead of the early returns, so his height is held in the lunge, the recovery and the
    // turn alike.
    holdHeight();
    if (!_resumed || !DefenderBody::shooted()) return;
    if (!_turning) {
        _turning = true;
        // The turn is timed from the first frame on which the recovery is over and the kick is in
        // play, so a wait for the kick does not use it up.
        _startTime = DefenderBody::now(gameObject());
    }
    if (DefenderBody::now(gameObject()) - _startTime <= kTurn) {
        GameObject* ball = _ball.get();
        if (auto* move = gameObject().getComponent<PlayerMove>(); move && ball)
            move->looAtTarget(ball->transform().position(), 10.0f);
        return;
    }
    // Both were switched off for the lunge and have to be on again before the next state moves
    // him, because holdHeight ends with this one.
    KeeperBody::setCollider(gameObject(), true);
    DefenderBody::setGravity(gameObject(), true);
    if (auto* body = gameObject().getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->stand();
    }
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setAngularVelocity({});
    BackToDefence::to(*this, 0.0f);
}

}  // namespace brv
