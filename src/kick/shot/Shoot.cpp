/*
 * Turns a committed kick into a stored force and contact point, then gives them to the ball as one
 * impulse and one spin. shoot stores both first, then hands the kick to the kicker's state, which
 * picks the moment of contact, or calls realShoot itself. realShoot frees the ball's body to fly,
 * and launch applies the kick.
 */
#include "kick/shot/Shoot.hpp"

#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "career/player/SKillDataUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/sound/SoundManager.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/shot/ShotKicker.hpp"

namespace brv {

namespace {

constexpr float kMinPower = 0.3f;         // a kick of no power still carries this share
constexpr float kLiftNearCentre = 1.25f;  // lift per unit of tap below the centre
constexpr float kDownForce = 0.25f;       // a tap at or above the centre drives the ball down
constexpr float kSideSpinShare = 0.25f;
constexpr float kLaunchRaise = 0.1f;     // metres the ball is raised as it leaves the foot
constexpr float kShotBurstScale = 1.3f;  // the shot's burst, a little larger than a touch's

float skillPower() { return std::clamp(SKillDataUtil::powerRatio(), 0.0f, 1.0f); }

// Cubic ease-out of the distance from the centre, sign kept.
float easedSide(float x) {
    if (x == 0.0f) return 0.0f;
    const float rest = 1.0f - std::abs(x);
    // A tap halfway out, x = 0.5, gives 1 - 0.125 = 0.875, so most of the curl comes well before
    // the edge.
    return std::copysign(1.0f - rest * rest * rest, x);
}

glm::vec3 lift(float ty, float p) {
    if (ty >= 0.0f) return {0.0f, -kDownForce * p, 0.0f};
    const float u = kLiftNearCentre + std::min(-ty, 1.0f) * (kLiftNearCentre - 0.5f * skillPower());
    return {0.0f, -ty * u, 0.0f};
}

}  // namespace

float Shoot::typeShare(SHOOT_TYPE type) {
    switch (type) {
        case SHOOT_TYPE::HEEL:
            return 0.7f;
        case SHOOT_TYPE::HEAD:
            return 0.95f;
        case SHOOT_TYPE::NORMAL:
        case SHOOT_TYPE::BICYCLE:
            break;
    }
    return 1.0f;
}

// The spin about x reaches its cap of 8 at a tap height of -0.4; higher taps spin alike about that
// axis.
glm::vec3 Shoot::spin() const {
    return {std::min(5.0f * (_touchPoint.y + 2.0f), 8.0f),
            -kSideSpinShare * maxTorque * _touchPoint.x, 0.0f};
}

void Shoot::shoot(glm::vec3 shootDir, float powerPercent, glm::vec2 touchPoint) {
    GameSession* session = GameSession::instance;
    const float p = kMinPower + (1.0f - kMinPower) * powerPercent;
    const float sx = easedSide(touchPoint.x), ty = touchPoint.y;
    const glm::vec3 aim = shootDir + lift(ty, p);
    _force = aim * p * maxForce;
    // Super power replaces the scaled force, so neither p nor maxForce counts in it; p still
    // widens the side spin below.
    if (session && session->superPower)
        _force = {kSuperForce * aim.x, kSuperForce * kSuperLift * aim.y, kSuperForce * aim.z};
    _touchPoint = {(1.0f + 0.5f * p) * sx, ty, 0.0f};
    GameObject* kicker = session ? session->lastHitBallPlayer.get() : nullptr;
    if (ShotKicker* state = kicker ? ShotKicker::of(*kicker) : nullptr)
        state->shoot(*this);
    else
        realShoot(SHOOT_TYPE::NORMAL);
    if (session) session->isPlayingAni = session->touchedBigBall = true;
}

void Shoot::realShoot(SHOOT_TYPE type) {
    GameSession* session = GameSession::instance;
    if (!session || session->isLose()) return;
    // Emitted before the ball is raised or launched, so listeners still find it where it was
    // struck.
    offsideCheck.emit();
    session->shooted = true;
    Transform& t = transform();
    glm::vec3 pos = t.position();
    if (pos.y < kMinLaunchHeight) t.setPosition({pos.x, kMinLaunchHeight, pos.z});
    Ball* ball = gameObject().getComponent<Ball>();
    if (ball) ball->grounded = false;
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) {
        log::error("the ball has no body to shoot");
        return;
    }
    body->setIsKinematic(false);
    if (auto* collider = gameObject().getComponent<Collider>()) collider->setEnabled(true);
    // A missed ball leaves before launch, so launched is not emitted, though shooted is already
    // set.
    if (session->dontCatchBall) {
        body->setVelocity(session->lastBallVel);
        return;
    }
    launch(type);
    if (ball) ball->reset();
}

// Relies on realShoot having checked the session and the body.
void Shoot::launch(SHOOT_TYPE type) {
    GameSession& session = *GameSession::instance;
    Rigidbody& body = *gameObject().getComponent<Rigidbody>();
    const glm::vec3 f = _force * typeShare(type);
    body.addForce(f * SKillDataUtil::powerRatio(), ForceMode::Impulse);
    // The limit goes in before the spin it must admit: with the default maxTorque, a tap at the
    // side edge and power 1.25 give about (8, -14.3, 0), a length of 16.4.
    body.setMaxAngularVelocity(kMaxSpin);
    body.setAngularVelocity(spin());
    transform().translate({0.0f, kLaunchRaise, 0.0f});
    log::info("shot force ({}, {}, {})    spin ({}, {}, {})", f.x, f.y, f.z, spin().x, spin().y,
              spin().z);
    if (GameObject* tail = gameObject().find("tail")) tail->setActive(true);
    if (SoundManager* sm = SoundManager::instance())
        SoundManager::playSound(sm->kickBallSound, 0.0f, 0.1f + 0.8f * session.powerPercent);
    GetBallEffect::show(transform().position(), kShotBurstScale)->setName("ShootEffect");
    session.kickBallEffect = true;
    launched.emit();
}

}  // namespace brv
