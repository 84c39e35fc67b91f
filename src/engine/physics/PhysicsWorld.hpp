#pragma once
// The Bullet world behind every Rigidbody and Collider of one engine. Engine::runFixedSteps
// calls step() once per fixed step of 0.02 s, after fixedUpdate: it takes the colliders' and
// kinematic bodies' poses from their Transforms, runs exactly one Bullet step, stops fast
// bodies at the first surface in their path (no tunnelling through posts or nets), writes the
// dynamic bodies' poses back, then sends the collision and trigger notices. The same inputs give
// the same results bit for bit.

#include <array>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace brv {

class Collider;
class Rigidbody;
class ContactTracker;

class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of dt seconds, then its notices.
    void step(float dt);
    // Steps run so far.
    int64_t stepCount() const { return stepCount_; }

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(glm::vec3 metresPerSecondSquared);
    // Impacts slower than this (metres per second) do not bounce, so resting bodies settle.
    float bounceThreshold() const { return bounceThreshold_; }
    void setBounceThreshold(float metresPerSecond);
    // Whether queries with TriggerQuery::UseDefault meet trigger volumes (they do by default).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // ---- layers: an object's layer (0..31) decides what its colliders meet
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;
    void setLayerName(int layer, std::string name);
    // The layer of that name, or -1.
    int layerNamed(std::string_view name) const;
    const std::string& layerName(int layer) const;

    // ---- queries; a zero direction or a negative distance finds nothing
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                      float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::UseDefault);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                      LayerMask mask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::UseDefault) {
        return raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
    }
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction,
                                       float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::UseDefault);
    // The first collider a ball of radius meets when swept along the direction. Colliders the
    // ball already overlaps at its start are not reported.
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::UseDefault);
    // Colliders touching or inside the ball, in the order they were registered.
    std::vector<Collider*> overlapSphere(glm::vec3 center, float radius,
                                         LayerMask mask = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::UseDefault);

    // ---- registration, called by the components as they are enabled and disabled
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    // Mass, gravity or the kinematic switch changed.
    void refreshBody(Rigidbody& body);

private:
    void syncScene();
    void placeCollider(Collider& collider);
    void detachCollider(Collider& collider);
    void makeOwnObject(Collider& collider, Rigidbody* rider);
    void rebuildCompound(Rigidbody& body);
    void syncBodyPose(Rigidbody& body);
    bool syncChildOffsets(Rigidbody& body);
    void syncOwnPose(Collider& collider);
    void prepareBodies(float dt);
    void stopFastBodies();
    void stopAtFirstSurface(Rigidbody& body);
    void writeBack();
    bool hitsTriggers(TriggerQuery triggers) const;
    bool queryAccepts(const Collider& c, LayerMask mask, bool triggers) const;
    RaycastHit makeHit(Collider* collider, glm::vec3 point, glm::vec3 normal, float distance);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<ContactTracker> contacts_;

    std::vector<Collider*> colliders_;  // by serial
    std::vector<Rigidbody*> bodies_;    // by serial
    uint64_t nextSerial_ = 1;
    int64_t stepCount_ = 0;

    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    float bounceThreshold_ = 2.0f;
    bool queriesHitTriggers_ = true;
    std::array<uint32_t, kLayerCount> layerMasks_{};
    std::array<std::string, kLayerCount> layerNames_;
};

}  // namespace brv
