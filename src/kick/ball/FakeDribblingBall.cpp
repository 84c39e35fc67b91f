#include "kick/ball/FakeDribblingBall.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/ball/FakeMovingBall.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {

namespace {
constexpr float kGravity = 9.8f * 0.5f;
constexpr float kHopKeep = 0.8f;
constexpr float kHopStill = 0.01f;  // m/s; slower hops stop
constexpr float kSpinFade = 0.99f;  // per frame
constexpr float kHandOverAhead = 0.1f;
constexpr float kFlat = 0.00001f;
}  // namespace

FakeDribblingBall* FakeDribblingBall::create(glm::vec3 at, glm::vec3 target, float time,
                                             GameObject* parent) {
    GameObject* fake = FakeMovingBall::lookAlike("FakeDribblingBall", at, parent);
    auto* dribbling = fake->addComponent<FakeDribblingBall>();
    // The start reads the target and the time, so both must be set before it runs.
    dribbling->targetPos = target;
    dribbling->time = time;
    return dribbling;
}

void FakeDribblingBall::start() {
    _realBall = KickSceneObjects::ball();
    if (GameObject* real = _realBall.get()) {
        FakeMovingBall::showBall(*real, false);
        if (auto* c = real->getComponent<SphereCollider>()) c->setEnabled(false);
        // Stopped so that the real ball does not carry on with its old motion while it is being
        // placed by hand.
        if (auto* rig = real->getComponent<Rigidbody>()) rig->setVelocity(glm::vec3(0.0f));
    }
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setIsKinematic(true);
    if (auto* sphere = gameObject().getComponent<SphereCollider>()) _radius = sphere->radius();
    _startPos = transform().position();
    _startTime = static_cast<float>(engine().clock().time);
    glm::vec3 flat(targetPos.x - _startPos.x, 0.0f, targetPos.z - _startPos.z);
    const float dist = glm::length(flat);
    // A target straight above, below or at the start has no horizontal direction; zero avoids
    // dividing by nothing.
    _dir = dist > kFlat ? flat / dist : glm::vec3(0.0f);
    // A run along +z, (0, 0, 1), gives the axis (1, 0, 0).
    _rotateDir = {_dir.z, 0.0f, -_dir.x};  // +90 degrees about the vertical: the rolling axis
    runBall();
}

void FakeDribblingBall::runBall() {
    // The run moves the ball over the ground; the hop owns its height.
    const glm::vec3 from = transform().position();
    const float duration = time > 0.0f ? time : 0.0f;
    tweenFromTo<glm::vec3>(this, from, targetPos, duration, [this](glm::vec3 p) {
        // The current height is read back and kept, since writing the tween's own y would wipe out
        // the hop.
        glm::vec3 at = transform().position();
        transform().setPosition({p.x, at.y, p.z});
    }).onUpdate([this] {
          onUpdate();
      }).onComplete([this] { onDone(); });
    // A run of 6 m in 3 s stores 2 m/s; a run without duration stores zero instead of dividing by
    // it.
    if (GameSession* session = GameSession::instance)
        session->lastBallVel = duration > 0.0f ? (targetPos - from) / duration : glm::vec3(0.0f);
}

void FakeDribblingBall::onUpdate() {
    const float dt = engine().clock().deltaTime;
    Transform& t = transform();
    const glm::vec3 turn = _rotateDir * (dt * _rotateSpd);
    t.setLocalRotation(t.localRotation() * Transform::fromEuler(turn));
    _rotateSpd *= kSpinFade;
    spdY -= dt * kGravity;
    glm::vec3 p = t.position();
    p.y += spdY * dt;
    // The ground is taken to be at height 0, so the centre may not sink below the radius. A fall
    // at 0.5 m/s turns into a rise at 0.4, while one at 0.01 would give 0.008 and is stopped.
    if (p.y < _radius) {
        p.y = _radius;
        spdY = std::abs(spdY) * kHopKeep;
        if (spdY <= kHopStill) spdY = 0.0f;
    }
    t.setPosition(p);
    if (!updateRealBallPos) return;
    if (GameObject* real = _realBall.get()) {
        real->transform().setPosition(p);
        real->transform().setRotation(t.rotation());
    }
}

void FakeDribblingBall::onDone() {
    Transform& t = transform();
    const glm::vec3 at = t.position();
    // Ends exactly on the target horizontally but keeps whatever height the hop has reached.
    t.setPosition({targetPos.x, at.y, targetPos.z});
    setEnabled(false);
    if (GameObject* real = _realBall.get()) {
        FakeMovingBall::showBall(*real, true);
        // A run along +z that ends at z = 5 puts the real ball at z = 5.1.
        real->transform().setPosition(t.position() + _dir * kHandOverAhead);
    }
    engine().destroy(&gameObject());
}

}  // namespace brv
