#include "kick/ball/FakeMovingBall.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/stadium/BallBuilder.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {

namespace {
constexpr float kGravity = 9.8f * 0.5f;
constexpr float kHopKeep = 0.8f;
constexpr float kHandOverEarly = 0.05f;  // seconds before the time is up
constexpr float kLinger = 1.5f;          // seconds the spent fake stays before it goes
constexpr float kRollDegrees = 2.0f;     // a turn about z per m/s of sideways speed, each step
constexpr float kFlat = 0.00001f;
}  // namespace

GameObject* FakeMovingBall::lookAlike(const char* name, glm::vec3 at, GameObject* parent) {
    GameObject* fake = BallBuilder::build(parent);
    fake->setName(name);
    // The trigger zones answer only to the tag "ball", so an untagged fake sets off none of their
    // handlers.
    fake->setTag("Untagged");                              // not the scene's ball
    fake->setLayer(KickPhysics::kOnlyCollideGroundLayer);  // passes through the real ball
    fake->transform().setPosition(at);
    fake->addComponent<SphereCollider>()->setRadius(KickPhysics::kBallRadius);
    auto* body = fake->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    return fake;
}

FakeMovingBall* FakeMovingBall::create(glm::vec3 at, glm::vec3 target, GameObject* parent) {
    GameObject* fake = lookAlike("FakeMovingBall", at, parent);
    GameObject* tail = GameObject::create("tail", fake);
    // Kept off until the start switches it on.
    tail->setActive(false);
    auto* moving = fake->addComponent<FakeMovingBall>();
    moving->targetPos = target;
    return moving;
}

void FakeMovingBall::showBall(GameObject& ball, bool shown) {
    // Only the look is switched; the object itself stays active and can still be moved while
    // hidden.
    if (auto* r = ball.getComponent<MeshRenderer>()) r->setEnabled(shown);
    if (auto* s = ball.getComponent<SimpleShadow>()) s->setEnabled(shown);
}

void FakeMovingBall::start() {
    _realBall = KickSceneObjects::ball();
    if (GameObject* real = _realBall.get()) showBall(*real, false);
    // The level's time replaces the default of 3 s, which remains when the level has no data.
    if (auto level = LevelManager::instance().getDataByLevel(GameSession::level()))
        time = level->ballComeTime;
    if (auto* sphere = gameObject().getComponent<SphereCollider>()) _radius = sphere->radius();
    const glm::vec3 pos = transform().position();
    glm::vec3 flat(targetPos.x - pos.x, 0.0f, targetPos.z - pos.z);
    const float dist = glm::length(flat);
    _dir = dist > kFlat ? flat / dist : glm::vec3(0.0f);
    // A level without a coming time hands over at once rather than flying at infinite speed.
    _spd = time > 0.0f ? dist / time : 0.0f;
    _rig = gameObject().getComponent<Rigidbody>();
    if (_rig) _rig->setIsKinematic(true);
    // Purely horizontal at first: 12 m in 3 s gives 4 m/s, and vertical speed comes only from
    // gravity and hops.
    _vel = _dir * _spd;
    startPos = pos;
    _startTime = static_cast<float>(engine().clock().time);
    if (GameObject* tail = gameObject().find("tail")) tail->setActive(true);
}

void FakeMovingBall::update() {
    // With a time of 3 s this fires from 2.95 s on; with a time of 0 it fires at the first update.
    if (!_done && engine().clock().time - _startTime >= time - kHandOverEarly) handOver();
}

void FakeMovingBall::fixedUpdate() {
    if (_done) return;
    const float dt = engine().clock().deltaTime;
    Transform& t = transform();
    const glm::vec3 p0 = t.position();
    _vel.y -= dt * kGravity;
    glm::vec3 p = p0 + _vel * dt;
    // Compares the directions from the target to the start and to the ball, which oppose each
    // other once the ball is beyond. With the start at x = 10, the target at 0 and the ball at
    // -0.5, the product is -5. Exactly on the target it is 0, hence the separate test.
    const bool passed = glm::dot(startPos - targetPos, p0 - targetPos) < 0.0f || p0 == targetPos;
    if (p0.y < _radius || passed) {
        // Past the target the height is pinned to the ground at each step, while the horizontal
        // motion goes on until the hand-over. Before that, a fall at 1 m/s rebounds at 0.8.
        p.y = _radius;
        _vel.y = std::abs(_vel.y) * kHopKeep;
    }
    t.setPosition(p);
    // A sideways speed of 5 m/s turns the ball by -10 degrees in a step.
    t.setLocalRotation(t.localRotation() *
                       glm::angleAxis(glm::radians(-kRollDegrees * _vel.x), glm::vec3(0, 0, 1)));
    if (GameObject* real = _realBall.get()) {
        real->transform().setPosition(p);
        real->transform().setRotation(t.rotation());
    }
}

void FakeMovingBall::handOver() {
    _done = true;
    // Must be stored before the velocity is cleared, or the session would receive zero. After the
    // hand-over velocity() reports zero.
    if (GameSession* session = GameSession::instance) session->lastBallVel = _vel;
    _vel = glm::vec3(0.0f);
    if (GameObject* real = _realBall.get()) showBall(*real, true);
    if (auto* c = gameObject().getComponent<SphereCollider>()) c->setEnabled(false);
    if (auto* r = gameObject().getComponent<MeshRenderer>()) r->setEnabled(false);
    if (_rig) _rig->setIsKinematic(true);
    // The fake lingers for a while after this, so its shadow has to go separately to leave nothing
    // visible on the ground.
    if (auto* shadow = gameObject().getComponent<SimpleShadow>()) engine().destroy(shadow);
    setEnabled(false);
    engine().destroy(&gameObject(), kLinger);
}

}  // namespace brv
