/*
 * Carries a leap from its start to the next main state. startUp fixes the upright rotation and
 * calls init, which takes the mirror sign from the roll he already has; flyUpdate then sits out
 * pauses and asks the virtual isCompleteDown until he is down. A landing on his feet goes straight
 * to onGetup, any other through reset first. An override of startUp must set orgRoration and call
 * init itself, since the later steps depend on both.
 */
#include "kick/ai/keeper/KeeperFlyAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

constexpr float kDiveReact = 0.1f;  // the share of the reaction delay after a leap

BaseKeeper* bodyOf(const GameObject& o) { return o.getComponent<BaseKeeper>(); }
bool shooted() { return GameSession::instance && GameSession::instance->shooted; }
float squared(glm::vec3 v) { return glm::dot(v, v); }

}  // namespace

float KeeperFlyAI::now() const { return static_cast<float>(engine().clock().time); }

void KeeperFlyAI::startUp() {
    orgRoration = KeeperBody::fieldFacing();
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBall(t, p); });
    init();
}

void KeeperFlyAI::init() {
    _startTime = now();
    _rig = gameObject().getComponent<Rigidbody>();
    if (BaseKeeper* body = bodyOf(gameObject())) body->disableAni = true;
    _scale = rollSign();
}

float KeeperFlyAI::rollSign() const {
    const auto* rig = gameObject().getComponent<Rigidbody>();
    return rig && rig->angularVelocity().z > 0.0f ? -1.0f : 1.0f;
}

bool KeeperFlyAI::isFlyed() const {
    const glm::vec3 d = transform().up() - glm::vec3(0, 1, 0);
    if (glm::dot(d, d) >= 1e-10f) return true;
    using RC = RigidbodyConstraints;
    return !_rig || _rig->constraints() != (RC::FreezeRotationX | RC::FreezeRotationZ);
}

bool KeeperFlyAI::settledOnGround() const {
    const BaseKeeper* body = bodyOf(gameObject());
    if (!_rig || !body || !body->ground) return false;
    return squared(_rig->velocity()) < kStillSquared &&
           squared(_rig->angularVelocity()) < kStillSquared;
}

bool KeeperFlyAI::isCompleteDown() {
    const BaseKeeper* body = bodyOf(gameObject());
    if (!_rig || !body) return false;
    // Moving means both speeds are above the limit, about 0.32 m/s and 0.32 rad/s: a body sliding
    // at 1 m/s without rolling passes here, while settledOnGround wants both low.
    const bool moving = squared(_rig->velocity()) >= kStillSquared &&
                        squared(_rig->angularVelocity()) >= kStillSquared;
    if (moving || !body->ground) return false;
    return !isFlyed() || KeeperBody::tilt(transform()) >= kLyingDegrees || settledOnGround();
}

void KeeperFlyAI::flyUpdate() {
    if (!_paused.follow(_rig, shooted())) return;
    if (_isFlyDown || !isCompleteDown()) return;
    // Latched first, so that the get-up is started once.
    _isFlyDown = true;
    if (glm::dot(transform().up(), glm::vec3(0, 1, 0)) > kUprightDot) {
        onGetup();
        return;
    }
    delayTo([this] { reset(); }, kResetDelay);
}

void KeeperFlyAI::reset() {
    glm::vec3 p = transform().position();
    transform().setPosition({p.x, 0.0f, p.z});
    if (BaseKeeper* body = bodyOf(gameObject())) body->disableAni = true;
    if (_rig) _rig->setAngularVelocity(glm::vec3(0.0f));
    transform().setRotation(orgRoration);
    // The rotation is upright by now, so the answer rests on the rigid body: unless it has the
    // standing constraints he must play the get-up.
    if (!isFlyed()) {
        onGetup();
        return;
    }
    KeeperBody::setCollider(gameObject(), true);
    KeeperBody::setShadow(gameObject(), false);
    adjustRotateWhenFlyDone();
    if (_ani)
        _ani->playAni(getUpAni(), false, [self = Handle<KeeperFlyAI>(this)] {
            // The animation may end after this state is gone or replaced.
            if (KeeperFlyAI* s = self.get(); s && !s->replaced()) s->onGetup();
        });
    else
        onGetup();
}

void KeeperFlyAI::adjustRotateWhenFlyDone() {
    // _scale here is the base's own, set in init; the high and middle dives keep a second one for
    // their poses.
    const glm::vec3 side = _scale != -1.0f ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    transform().setRotation(Transform::lookRotation(side));
}

void KeeperFlyAI::onGetup() {
    const float r = std::clamp(Random::range(0.5f, 1.0f), 0.0f, 1.0f);
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    const glm::vec3 field(0, 0, -1);
    // At r = 1 he keeps his heading, at 0.5 he turns halfway to the field: (1, 0, 0) gives (0.5,
    // 0, -0.5), 45 degrees off. A heading opposite to the field cancels out at 0.5, so the field
    // direction steps in.
    glm::vec3 look = field + (forward - field) * r;
    if (glm::length(look) < 1e-5f) look = field;
    transform().setRotation(Transform::lookRotation(look));
    KeeperBody::setShadow(gameObject(), true);
    if (_ani) _ani->playAni("stand");
    if (BaseKeeper* body = bodyOf(gameObject())) body->disableAni = false;
    setAI<KeeperAI>()->reactMultipiler = kDiveReact;
}

// done is held by reference across the waits, so it must be a member of the state that runs the
// routine.
Routine KeeperFlyAI::endPose(float threshold, const char* pose, float scale, float wait,
                             bool& done) {
    co_await nextFrame();
    while (KeeperBody::tilt(transform()) <= threshold) co_await nextFrame();
    KeeperBody::mirror(gameObject(), pose, scale);
    if (_ani) _ani->playAni(pose);
    co_await seconds(wait);
    done = true;
}

bool KeeperFlyAI::completeAfterEndPose(bool endShown, float threshold) {
    // Named with its class because a virtual call would return to the override that called this
    // and never end.
    if (!KeeperFlyAI::isCompleteDown()) return false;
    // With a threshold of 80, a keeper at rest leaning 50 degrees is done without the end pose;
    // one lying at 90 waits for it.
    return endShown || (settledOnGround() && KeeperBody::tilt(transform()) <= threshold);
}

void KeeperFlyAI::onHitBall(BallTrigger&, TouchPoint) {
    if (_hitBall) return;
    if (GameSession::instance && GameSession::instance->hitDoor && isFlyed()) return;
    _hitBall = true;
}

}  // namespace brv
