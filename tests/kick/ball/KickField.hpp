#pragma once
// A kick scene reduced to what the ball meets: the pitch's colliders, a session and the ball,
// with helpers that take a shot through the launcher and run the flight.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <random>

#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/KickBall.hpp"
#include "kick/ball/MovePredict.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/stadium/PitchColliders.hpp"

namespace brv::test {

struct KickField {
    Engine engine;
    GameSession* session = nullptr;
    GameObject* ballObject = nullptr;
    Ball* ball = nullptr;
    Rigidbody* body = nullptr;
    Shoot* shot = nullptr;
    MovePredict* predict = nullptr;

    KickField() {
        GameObject* scene = engine.createObject("kickScene");
        scene->addComponent<KickSceneObjects>();
        session = engine.createObject("session")->addComponent<GameSession>();
        PitchColliders::build();
        ballObject = KickBall::build();
        ball = ballObject->getComponent<Ball>();
        body = ballObject->getComponent<Rigidbody>();
        shot = ballObject->getComponent<Shoot>();
        predict = ballObject->getComponent<MovePredict>();
        place({0, KickPhysics::kBallRadius, 25.5f});
        engine.runFrames(2);  // starts everything; the ball settles on the ground
    }

    void place(glm::vec3 at) {
        ballObject->transform().setPosition(at);
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }

    // The horizontal unit direction from the ball toward a point.
    glm::vec3 aimAt(glm::vec3 target) const {
        glm::vec3 d = target - ballObject->transform().position();
        d.y = 0.0f;
        return glm::normalize(d);
    }

    // The user's kick, as the tap overlay makes it.
    void kick(glm::vec3 dir, float power, glm::vec2 tap) {
        session->playerControlTime += 1;
        shot->shoot(dir, power, tap);
    }

    // Runs physics frames until the condition holds or the seconds pass; true if it held.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        const int frames = int(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            engine.step();
            if (done()) return true;
        }
        return false;
    }
    bool decided() const { return session->isWin() || session->isLose(); }

    // A keeper-sized body: a kinematic capsule standing at the point, tagged "keeper".
    GameObject* keeperAt(glm::vec3 feet) {
        GameObject* k = engine.createObject("keeper");
        k->setTag("keeper");
        k->transform().setPosition(feet + glm::vec3(0, KickPhysics::kKeeperHeight * 0.5f, 0));
        auto* c = k->addComponent<CapsuleCollider>();
        c->setRadius(KickPhysics::kKeeperRadius);
        c->setHeight(KickPhysics::kKeeperHeight);
        k->addComponent<Rigidbody>()->setIsKinematic(true);
        return k;
    }

    glm::vec3 pos() const { return ballObject->transform().position(); }
};

// A reproducible draw in 0..1 from a seeded sequence (the generator's output is standard).
struct SeededDraw {
    std::mt19937 gen;
    explicit SeededDraw(unsigned seed) : gen(seed) {}
    float operator()(float lo, float hi) {
        return lo + (hi - lo) * float(gen() >> 8) / 16777216.0f;
    }
};

inline bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace brv::test
