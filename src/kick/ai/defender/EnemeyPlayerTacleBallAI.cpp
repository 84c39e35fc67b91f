/*
 * Blocks the ball with a leg in a pose chosen once, at start-up, from the ball's height. sideOn
 * runs after aniName is set because it mirrors that pose. A timer then sets _resumed, and the
 * update keeps him in the tackle until that flag is set and the kick is in play. goBack gives him
 * back his shadow and ordinary animation before the next state takes over.
 */
#include "kick/ai/defender/EnemeyPlayerTacleBallAI.hpp"

#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void EnemeyPlayerTacleBallAI::start() {
    KeeperBody::setShadow(gameObject(), false);
    GameObject* ball = _ball.get();
    const bool tall = ball && ball->transform().position().y > kTallFrom;
    aniName = tall ? "tacleBallTall" : "tacleBall";
    if (_ani) _ani->playAni(aniName);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    DefenderBody::stopBody(gameObject());
    if (GameSession* s = DefenderBody::session()) s->enemeyTacledBall = true;
    startRoutine(resumeFromAni(tall ? kResumeTall : kResume));
    sideOn();
}

Routine EnemeyPlayerTacleBallAI::resumeFromAni(float after) {
    co_await seconds(after);
    _resumed = true;
}

void EnemeyPlayerTacleBallAI::sideOn() {
    GameObject* ball = _ball.get();
    if (!ball) return;
    DefenderBody::faceBall(gameObject(), ball);
    const glm::vec3 d = DefenderBody::flat(ball->transform().position() - transform().position());
    const auto* ballRig = ball->getComponent<Rigidbody>();
    const glm::vec3 v = ballRig ? ballRig->velocity() : glm::vec3(0.0f);
    // The cross product points to one side of his way to the ball: with d = (0, 0, 2) it is (-2,
    // 0, 0), so a ball moving at (-1, 0, -8) gives 2 and counts as right. A still ball gives 0 and
    // takes the other side.
    const bool right = glm::dot(v, glm::cross(d, glm::vec3(0, 1, 0))) > 0.0f;
    KeeperBody::mirror(gameObject(), aniName, right ? -1.0f : 1.0f);
    const float turn = right ? kSideTurn : -kSideTurn;
    transform().setRotation(transform().rotation() * math::angleAxisDegrees(turn, {0, 1, 0}));
}

void EnemeyPlayerTacleBallAI::onUpdate() {
    if (!_resumed || !DefenderBody::shooted() || _resuming) return;
    // Latched before the pose starts, since _resumed stays set and later frames would start it
    // again.
    _resuming = true;
    if (aniName == "tacleBall" && _ani) {
        _ani->playAni("tacleBallResume", false, [this] { goBack(); });
        return;
    }
    goBack();
}

void EnemeyPlayerTacleBallAI::goBack() {
    if (replaced()) return;
    KeeperBody::setShadow(gameObject(), true);
    DefenderBody::stopBody(gameObject());
    if (auto* body = gameObject().getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->stand();
    }
    BackToDefence::to(*this, 0.0f);
}

}  // namespace brv
