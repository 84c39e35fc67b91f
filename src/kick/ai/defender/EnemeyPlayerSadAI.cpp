/*
 * Waits for a defender to come to rest after a goal, then starts a single reaction. start settles
 * in advance whether he touched the ball last and whether he would walk; react uses the first
 * answer before the second. turnToVelocity keeps running afterwards, which is what makes a walker
 * face his way, including after a bump has changed _walkDir.
 */
#include "kick/ai/defender/EnemeyPlayerSadAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void EnemeyPlayerSadAI::start() {
    const GameSession* session = GameSession::instance;
    _isBadGuy = session && session->lastHitBallPlayer.get() == &gameObject();
    // Values above 0.6 mean walking: 0.7 walks, 0.5 stays.
    _needWalk = Random::value() > 1.0f - kWalkChance;
    _dcc = Random::range(0.85f, 0.98f);
    const int layer = engine().physics().layerNamed("onlyCollideGround");
    // Without a layer of that name he keeps his own.
    if (layer >= 0) gameObject().setLayer(layer);
}

void EnemeyPlayerSadAI::onUpdate() {
    turnToVelocity();
    // react clears _needUpdate, so the part below runs in one frame only.
    if (!_isReady.ready(gameObject()) || !_needUpdate) return;
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        const glm::vec3 v = rig->velocity();
        rig->setVelocity({v.x * _dcc, v.y, v.z * _dcc});
    }
    react();
}

void EnemeyPlayerSadAI::turnToVelocity() {
    const auto* body = gameObject().getComponent<BasePlayer>();
    const auto* rig = gameObject().getComponent<Rigidbody>();
    if (!rig || (body && !body->ground)) return;
    const glm::vec3 v = rig->velocity();
    if (v.x == 0.0f && v.z == 0.0f) return;
    // Turns a share of the remaining angle, a tenth at 60 frames a second. The cap keeps a long
    // frame from turning him past his target.
    const float k = std::min(1.0f, engine().clock().deltaTime * kTurnRate);
    transform().setRotation(
        glm::slerp(transform().rotation(), ReactionMotion::lookFlat(transform(), v), k));
}

void EnemeyPlayerSadAI::react() {
    _needUpdate = false;
    // Comes first, so the last toucher never walks off, whatever his draw was.
    if (_isBadGuy) {
        startRoutine(ownGoal());
        AchievementUtil::unlock(AchievementIDS::achievement_own_goal);
    } else if (_needWalk) {
        _walkDir = ReactionMotion::walkDir(kSlant);
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->walk();
        startRoutine(walkOff());
    } else if (auto* body = gameObject().getComponent<BasePlayer>()) {
        // A pose left by his last state must not hide the disappointment.
        body->disableAni = false;
        body->disapoint();
    }
}

void EnemeyPlayerSadAI::onCollisionBegin(Collision& c) {
    if (ReactionMotion::isBump(gameObject(), c)) _walkDir = ReactionMotion::bounceQuarter(_walkDir);
}

Routine EnemeyPlayerSadAI::ownGoal() {
    PlayerMove* move = gameObject().getComponent<PlayerMove>();
    for (int frame = 0;; ++frame) {
        const GameObject* ball = _ball.get();
        if (!ball || !move) co_return;
        const glm::vec3 toBall = ball->transform().position() - transform().position();
        move->looAtTarget(ball->transform().position(), kTurnToBall);
        // The first pass only turns him, so the pose starts on the second at the earliest. At 32
        // degrees a frame, a ball 90 degrees aside takes about three. If the ball disappears, the
        // routine ends without the pose.
        if (frame > 0 && ReactionMotion::flatAngle(transform().forward(), toBall) <= kFaceBall) {
            if (auto* body = gameObject().getComponent<BasePlayer>()) body->selfGoal();
            co_return;
        }
        co_await nextFrame();
    }
}

Routine EnemeyPlayerSadAI::walkOff() {
    auto* body = gameObject().getComponent<BasePlayer>();
    if (body) body->disableAni = true;
    for (;;) {
        // Set each frame so that friction or a bump cannot stop him, and so that a changed
        // _walkDir takes effect at once.
        ReactionMotion::setFlatVelocity(gameObject(), _walkDir * kWalkSpeed);
        co_await nextFrame();
    }
}

}  // namespace brv
