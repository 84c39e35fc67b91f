/*
 * Looks up the wind and the ball's components once at start, then pushes the ball anew in every
 * physics step, scaled by its height at that moment.
 */
#include "kick/ball/WindAffectBall.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {

namespace {
constexpr float kCalmBand = 0.5f;  // metres above the resting ball where the wind is still weak
}  // namespace

void WindAffectBall::start() {
    if (GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    if (auto level = LevelManager::instance().getDataByLevel(GameSession::level()))
        windVel = level->windVel;
    if (!ball) ball = KickSceneObjects::ball();
    if (GameObject* b = ball.get()) {
        _ballCom = b->getComponent<Ball>();
        ballRig = b->getComponent<Rigidbody>();
        if (auto* sphere = b->getComponent<SphereCollider>()) _ballRadius = sphere->radius();
    }
    if (windVel == glm::vec3(0.0f)) gameObject().setActive(false);
}

float WindAffectBall::heightFactor() const {
    const GameObject* b = ball.get();
    if (!b) return 0.0f;
    // A ball 0.6 m above its resting height passes 0.1 to airShare. The radius is taken off
    // because the position is the ball's centre, which lies above the ground even at rest.
    return Ball::airShare(b->transform().position().y - _ballRadius - kCalmBand);
}

void WindAffectBall::fixedUpdate() {
    // The flag is read in each step, so a change in whether the ball accepts wind takes effect at
    // the next one.
    if (!ballRig || !_ballCom || !_ballCom->affectByWind) return;
    const glm::vec3 force = windVel * kForcePerWind * heightFactor();
    if (force != glm::vec3(0.0f)) ballRig->addForce(force);
}

}  // namespace brv
