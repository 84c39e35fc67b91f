/*
 * Gives the defender states their shared geometry and body switches, and lets a challenge in the
 * air stop and resume. The helpers accept vectors without length and bodies without a Rigidbody,
 * so callers need not test for them. DefenderFreeze keeps what it overwrote from the first paused
 * frame until release().
 */
#include "kick/ai/defender/DefenderBody.hpp"

#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

float DefenderBody::flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(flat(b - a)); }

glm::vec3 DefenderBody::unit(glm::vec3 v) {
    const float l = glm::length(v);
    return l > kTiny ? v / l : glm::vec3(0.0f);
}

// A result of 0 can mean aligned or undefined, so a caller to whom the difference matters has to
// test the lengths itself.
float DefenderBody::angle(glm::vec3 a, glm::vec3 b) {
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0.0f;
    return math::angleDegrees(a, b);
}

float DefenderBody::now(const GameObject& figure) {
    return static_cast<float>(figure.engine().clock().time);
}

GameSession* DefenderBody::session() { return GameSession::instance; }

bool DefenderBody::shooted() { return GameSession::instance && GameSession::instance->shooted; }

void DefenderBody::face(GameObject& figure, glm::vec3 dir) {
    const glm::vec3 d = flat(dir);
    if (glm::length(d) <= kTiny) return;
    figure.transform().setRotation(Transform::lookRotation(d));
}

void DefenderBody::faceBall(GameObject& figure, const GameObject* ball) {
    if (ball) face(figure, ball->transform().position() - figure.transform().position());
}

void DefenderBody::setGravity(GameObject& figure, bool on) {
    if (auto* rig = figure.getComponent<Rigidbody>()) rig->setUseGravity(on);
}

void DefenderBody::stopBody(GameObject& figure) {
    if (auto* rig = figure.getComponent<Rigidbody>()) rig->setVelocity(glm::vec3(0.0f));
}

bool DefenderFreeze::follow(GameObject& figure, SimpleAni* ani, bool shooted) {
    if (shooted) {
        release(figure, ani);
        return true;
    }
    auto* body = figure.getComponent<Rigidbody>();
    // Freezes once per pause. A second pass would store the zeroed velocity and the forced
    // disableAni as the values to give back.
    if (frozen_ || !body) return false;
    vel_ = body->velocity();
    body->setIsKinematic(true);
    body->setVelocity(glm::vec3(0.0f));
    if (auto* player = figure.getComponent<APlayer>()) {
        disableAni_ = player->disableAni;
        player->disableAni = true;
    }
    if (ani) ani->paused = true;
    frozen_ = true;
    return false;
}

void DefenderFreeze::release(GameObject& figure, SimpleAni* ani) {
    // Without a freeze nothing is touched, so a state may call this before a hand-over without
    // knowing whether it was paused.
    if (!frozen_) return;
    frozen_ = false;
    if (ani) ani->paused = false;
    if (auto* player = figure.getComponent<APlayer>()) player->disableAni = disableAni_;
    auto* body = figure.getComponent<Rigidbody>();
    if (!body) return;
    // The body becomes dynamic again before it gets its velocity, so that the stored motion
    // carries on from there.
    body->setIsKinematic(false);
    body->setVelocity(vel_);
}

}  // namespace brv
