/*
 * Changes and reads the keeper's body for his states. KeeperBody holds no state: its calls act on
 * the object passed in and do nothing when the rigid body, collider, shadow or pose is missing.
 * PausedBody does keep state, one saved motion, so a state needs its own instance and must call
 * follow once a frame, before it judges how the body moves.
 */
#include "kick/ai/keeper/KeeperBody.hpp"

#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {

using RC = RigidbodyConstraints;

void KeeperBody::hold(Rigidbody* body, KeeperHold how) {
    if (!body) return;
    switch (how) {
        // KeeperFlyAI::isFlyed compares the constraints with exactly this pair, so the two must
        // change together.
        case KeeperHold::Standing:
            body->setConstraints(RC::FreezeRotationX | RC::FreezeRotationZ);
            return;
        case KeeperHold::Diving:
            body->setConstraints(RC::FreezeRotationX | RC::FreezeRotationY);
            return;
        case KeeperHold::Free:
            body->setConstraints(RC::None);
            return;
    }
}

void KeeperBody::moveUp(GameObject& keeper, float dy) {
    keeper.transform().translate({0.0f, dy, 0.0f});
}

void KeeperBody::setCollider(GameObject& keeper, bool on) {
    if (auto* capsule = keeper.getComponent<CapsuleCollider>()) capsule->setEnabled(on);
}

void KeeperBody::setShadow(GameObject& keeper, bool on) {
    if (auto* shadow = keeper.getComponent<SimpleShadow>()) shadow->setShadowEnable(on);
}

void KeeperBody::mirror(GameObject& keeper, std::string_view animation, float sign) {
    GameObject* pose = keeper.find(std::string("body/").append(animation));
    if (!pose) return;
    glm::vec3 s = pose->transform().localScale();
    // Only the sign changes, so repeated calls never flip the pose back: -1.2 with sign 1 gives
    // 1.2.
    s.x = sign < 0.0f ? -std::abs(s.x) : std::abs(s.x);
    pose->transform().setLocalScale(s);
}

glm::quat KeeperBody::fieldFacing() { return Transform::lookRotation({0, 0, -1}); }

void KeeperBody::faceField(Transform& t) { t.setRotation(fieldFacing()); }

float KeeperBody::tilt(const Transform& t) { return math::angleDegrees(t.up(), {0, 1, 0}); }

glm::vec3 KeeperBody::pathAtZ(glm::vec3 p, glm::vec3 v, float planeZ) {
    const glm::vec3 dir = math::normalizedOrZero(v);
    if (dir.z == 0.0f) return p;
    // From (1, 0, -10) along (3, 0, 4) to z = -2 the direction is (0.6, 0, 0.8), the factor 8 /
    // 0.8 = 10 and the result (7, 0, -2). A plane behind the motion gives a negative factor, hence
    // a point already passed.
    return p + dir * ((planeZ - p.z) / dir.z);
}

float KeeperBody::crossingSide(const Transform& keeper, glm::vec3 ball, glm::vec3 ballVel) {
    const glm::vec3 k = keeper.position();
    const glm::vec3 to = pathAtZ(ball, ballVel, k.z) - k;
    if (glm::length(to) <= math::kNormalizeEpsilon) return 1.0f;
    return glm::dot(glm::normalize(to), keeper.right()) > 0.0f ? -1.0f : 1.0f;
}

bool PausedBody::follow(Rigidbody* body, bool shooted) {
    if (!body) return shooted;
    if (!shooted) {
        // Saved on the first paused frame only; a second save would replace the motion with that
        // of the frozen body.
        if (!saved_) {
            vel_ = body->velocity();
            angleVel_ = body->angularVelocity();
            body->setIsKinematic(true);
            saved_ = true;
        }
        return false;
    }
    if (saved_) {
        body->setIsKinematic(false);
        body->setAngularVelocity(angleVel_);
        body->setVelocity(vel_);
        saved_ = false;
    }
    return true;
}

}  // namespace brv
