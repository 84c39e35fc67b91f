#include "kick/ai/defender/KickBallOutAI.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KickBallOutAI::start() {
    GameSession* s = DefenderBody::session();
    GameObject* ball = _ball.get();
    if (!s || !ball) return;
    glm::vec3 dir = DefenderBody::unit(
        DefenderBody::flat(ball->transform().position() - transform().position()));
    if (dir.z > 0.0f) dir.z = -dir.z;  // never toward the goal
    if (glm::length(dir) <= DefenderBody::kTiny) dir = {0.0f, 0.0f, -1.0f};
    if (auto* rig = ball->getComponent<Rigidbody>())
        rig->setVelocity(dir * kSpeed + glm::vec3(0.0f, kLift, 0.0f));
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni(touchPoint == TouchPoint::TOP ? "shoot_top" : "kickout");
    s->setIsLose(true);
}

}  // namespace brv
