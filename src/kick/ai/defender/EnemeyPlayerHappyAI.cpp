/*
 * Brings a defender to rest after a failed kick, then gives him one reaction. start launches
 * waitReady, which polls the rest latch each frame while onUpdate brakes him and turns him along
 * his velocity; onReady then takes the first branch that fits. Walking and applauding go on in
 * endless routines, and walkOff shares _walkDir with the collision handler, so a bump changes the
 * way he walks from the next step on.
 */
#include "kick/ai/defender/EnemeyPlayerHappyAI.hpp"

#include <glm/geometric.hpp>
#include <string>

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void EnemeyPlayerHappyAI::start() { startRoutine(waitReady()); }

void EnemeyPlayerHappyAI::onUpdate() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    if (!rig) return;
    const glm::vec3 v = rig->velocity();
    if (glm::dot(v, v) > 0.1f)
        ReactionMotion::turnToward(transform(), ReactionMotion::lookFlat(transform(), v),
                                   kTurnRate * engine().clock().deltaTime);
    // Only the ground speed is braked, so a fall keeps its speed. The factor works per frame: 3
    // m/s drops to about 0.9 m/s in 60 frames. A walker keeps going because walkOff sets his speed
    // anew each frame.
    rig->setVelocity({v.x * kBrake, v.y, v.z * kBrake});
}

void EnemeyPlayerHappyAI::onCollisionBegin(Collision& c) {
    if (ReactionMotion::isBump(gameObject(), c)) _walkDir = ReactionMotion::bounceQuarter(_walkDir);
}

Routine EnemeyPlayerHappyAI::waitReady() {
    RestLatch rest(kRest2);
    while (!rest.ready(gameObject())) co_await nextFrame();
    // Another state may have taken over during the wait, and its poses must not be overwritten.
    if (!replaced()) onReady();
}

void EnemeyPlayerHappyAI::onReady() {
    GameSession* session = GameSession::instance;
    auto* body = gameObject().getComponent<BasePlayer>();
    const GameObject* keeper = KickSceneObjects::keeper();
    const glm::vec3 at = transform().position();
    if (session && session->lastHitBallPlayer.get() == &gameObject()) {
        // The callback runs when the animation ends, perhaps after this state has gone, so it
        // holds a handle and checks it.
        Handle<EnemeyPlayerHappyAI> self = this;
        if (_ani)
            _ani->playAni("askBall", false, [self] {
                if (self) self->standPose();
            });
    } else if (needApplause()) {
        if (_ani) _ani->playAni("applause", true);
        // needApplause has already checked the session for null. Setting the flag here keeps later
        // defenders from applauding too.
        session->applause = true;
        startRoutine(faceKeeper());
    } else if (Random::value() < 0.2f || at.z >= GameConfig::doorPos.z ||
               (keeper && glm::distance(at, keeper->transform().position()) < kApplaudNear)) {
        startRoutine(walkOff());
    } else if (Random::value() < 0.3f) {
        if (_ani) _ani->playAni("celebrate");
        Handle<GameObject> self = &gameObject();
        delayedCall(&gameObject(), 1.0f, [self] {
            if (GameObject* me = self.get())
                if (auto* b = me->getComponent<BasePlayer>()) b->stand();
        });
    } else if (Random::value() < 0.3f) {
        if (_ani) _ani->playAni("stand_relaxy", true);
    } else {
        standPose();
    }
    if (body) body->disableAni = true;
}

void EnemeyPlayerHappyAI::standPose() {
    if (_ani) _ani->playAni("stand" + std::to_string(Random::range(1, 5)));
}

bool EnemeyPlayerHappyAI::needApplause() const {
    const GameSession* session = GameSession::instance;
    const GameObject* keeper = KickSceneObjects::keeper();
    if (!session || session->applause || !keeper || !session->hitKeeper) return false;
    // Both bounds are exclusive. At 1.2 m he is too near to applaud, and onReady sends him walking
    // instead.
    const float d = glm::distance(transform().position(), keeper->transform().position());
    return d > kApplaudNear && d < kApplaudFar;
}

Routine EnemeyPlayerHappyAI::faceKeeper() {
    for (;;) {
        // The keeper is looked up again each frame, so the defender follows him if he moves and
        // simply holds still if he is gone.
        if (const GameObject* keeper = KickSceneObjects::keeper())
            ReactionMotion::turnToward(
                transform(),
                ReactionMotion::lookFlat(transform(),
                                         keeper->transform().position() - transform().position()),
                2000.0f * engine().clock().deltaTime);
        co_await nextFrame();
    }
}

Routine EnemeyPlayerHappyAI::walkOff() {
    _walkDir = ReactionMotion::walkDir(kSlant);
    auto* body = gameObject().getComponent<BasePlayer>();
    if (body) body->walk();
    for (;;) {
        co_await nextFrame();
        ReactionMotion::setFlatVelocity(gameObject(), _walkDir * kWalkSpeed);
        if (body) body->disableAni = true;
    }
}

}  // namespace brv
