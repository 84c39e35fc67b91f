// The query half of PhysicsWorld: ray casts, sphere sweeps and overlap tests.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsAccess.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace brv {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Rays and sweeps longer than this (metres) are cut to it; the pitch is far smaller.
constexpr float kQueryReach = 10000.0f;

using Accept = std::function<bool(const Collider&)>;

// Child index of a compound hit, or -1.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet stores a compound's child index in m_triangleIndex. For a mesh the same field holds a
    // triangle number, which colliderAt ignores because a mesh collider has an object of its own.
    return info ? info->m_triangleIndex : -1;
}

// Whether a query looks at the object at all; a compound's parts are judged one by one later.
bool objectWanted(const Accept& accept, const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    ObjectSide side = PhysicsAccess::sideOf(object);
    return !side.single || accept(*side.single);
}

struct RawHit {
    Collider* collider;
    float fraction;
    btVector3 normal;
    btVector3 point;  // only set by sweeps
};

// Collects ray hits on accepted colliders; keeps them all, or only the nearest.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(Accept accept, bool all) : accept_(std::move(accept)), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return objectWanted(accept_, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        Collider* c =
            PhysicsAccess::colliderAt(r.m_collisionObject, childIndexOf(r.m_localShapeInfo));
        // needsCollision lets a whole compound through, so its parts are checked against the
        // filter here. Returning the unchanged fraction tells Bullet to carry on as if there had
        // been no hit.
        if (!c || !accept_(*c)) return m_closestHitFraction;
        btVector3 normal = bullet::worldNormal(*r.m_collisionObject, r.m_hitNormalLocal, inWorld);
        if (all_) {
            // The closest fraction stays at its starting value of 1, so Bullet goes on reporting
            // hits behind this one.
            hits.push_back({c, float(r.m_hitFraction), normal, {}});
            return m_closestHitFraction;
        }
        hits.assign(1, {c, float(r.m_hitFraction), normal, {}});
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }

    std::vector<RawHit> hits;

private:
    Accept accept_;
    bool all_;
};

// Keeps the nearest accepted hit of a moving ball. Each hit it takes lowers m_closestHitFraction,
// and Bullet then reports only nearer ones, so the last one stored is the nearest.
class SphereSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SphereSweep(Accept accept) : accept_(std::move(accept)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return objectWanted(accept_, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        Collider* c =
            PhysicsAccess::colliderAt(r.m_hitCollisionObject, childIndexOf(r.m_localShapeInfo));
        // A sweep starting inside a collider reports it at the start; that one is left out.
        if (!c || !accept_(*c) || r.m_hitFraction <= 0) return m_closestHitFraction;
        btVector3 normal =
            bullet::worldNormal(*r.m_hitCollisionObject, r.m_hitNormalLocal, inWorld);
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it is stored
        // without a transform.
        hit = RawHit{c, float(r.m_hitFraction), normal, r.m_hitPointLocal};
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    std::optional<RawHit> hit;

private:
    Accept accept_;
};

// Gathers the distinct colliders touching a probe object. Bullet calls it once per contact point,
// so one collider can come up several times.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, Accept accept)
        : probe_(probe), accept_(std::move(accept)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == &probe_) return false;
        ObjectSide side = PhysicsAccess::sideOf(object);
        return !side.single || accept_(*side.single);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports points that are near but still apart, with a positive distance;
        // those are no overlap.
        if (point.getDistance() > 0) return 0;
        // Bullet may hand over the two objects in either order, so the probe's side is found first
        // and the shape and index are taken from the other.
        bool probeFirst = w0->getCollisionObject() == &probe_;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        Collider* c =
            PhysicsAccess::colliderOf(other->getCollisionShape(), other->getCollisionObject());
        if (!c)
            c = PhysicsAccess::colliderAt(other->getCollisionObject(),
                                          probeFirst ? index1 : index0);
        // A box or mesh can touch the ball at several points but is listed once.
        if (c && accept_(*c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe_;
    Accept accept_;
};

}  // namespace

// An explicit Collide wins over the world's setting; queriesHitTriggers_ counts only for
// UseDefault.
bool PhysicsWorld::hitsTriggers(TriggerQuery triggers) const {
    return triggers == TriggerQuery::Collide ||
           (triggers == TriggerQuery::UseDefault && queriesHitTriggers_);
}

// The filter shared by the ray, sweep and overlap queries. The layer is read at query time, so a
// layer change needs no resync.
bool PhysicsWorld::queryAccepts(const Collider& c, LayerMask mask, bool triggers) const {
    if (!c.registered_ || (c.isTrigger() && !triggers)) return false;
    return (mask & layerBit(c.gameObject().layer())) != 0;
}

RaycastHit PhysicsWorld::makeHit(Collider* collider, glm::vec3 point, glm::vec3 normal,
                                 float distance) {
    return {point, glm::normalize(normal), distance, collider, collider->attachedRigidbody()};
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, LayerMask mask,
                                                TriggerQuery triggers) {
    // Takes the front of the sorted list, so a single ray costs as much as collecting all hits.
    auto hits = raycastAll(origin, direction, maxDistance, mask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, LayerMask mask,
                                                 TriggerQuery triggers) {
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return {};
    // Brings Transform changes made since the last step into Bullet, which also carries out
    // pending body moves. The boxes are refreshed after that because setting a pose does not
    // update them, and the ray finds its candidates through them.
    syncScene();
    world_->updateAabbs();
    glm::vec3 dir = direction / length;
    // An infinite maxDistance is cut here too, which keeps the end point finite.
    float reach = std::min(maxDistance, kQueryReach);
    bool withTriggers = hitsTriggers(triggers);
    RayCollector rays([&](const Collider& c) { return queryAccepts(c, mask, withTriggers); }, true);
    world_->rayTest(toBt(origin), toBt(origin + dir * reach), rays);
    // Bullet reports hits in the order it walks its tree, not by distance. The stable sort keeps
    // that order for equal fractions.
    std::stable_sort(rays.hits.begin(), rays.hits.end(),
                     [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    for (const RawHit& h : rays.hits) {
        // Fractions run along the cut ray: with direction (0, 0, 2) and maxDistance 50 the ray is
        // 50 long, and a fraction of 0.2 lies 10 metres away.
        float distance = h.fraction * reach;
        out.push_back(makeHit(h.collider, origin + dir * distance, toGlm(h.normal), distance));
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius,
                                                   glm::vec3 direction, float maxDistance,
                                                   LayerMask mask, TriggerQuery triggers) {
    float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
    syncScene();
    world_->updateAabbs();
    glm::vec3 dir = direction / length;
    // The sweep uses the same cut length for its end point and for turning the fraction back into
    // metres; the two must agree.
    float reach = std::min(maxDistance, kQueryReach);
    bool withTriggers = hitsTriggers(triggers);
    SphereSweep sweep([&](const Collider& c) { return queryAccepts(c, mask, withTriggers); });
    btSphereShape probe(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * reach));
    world_->convexSweepTest(&probe, from, to, sweep);
    if (!sweep.hit) return std::nullopt;
    // The distance is how far the ball's centre travelled, not how far away the touching point is.
    // A ball of radius 0.5 cast down from height 5 onto a floor at 0 reports 4.5, with the point
    // on the floor.
    return makeHit(sweep.hit->collider, toGlm(sweep.hit->point), toGlm(sweep.hit->normal),
                   sweep.hit->fraction * reach);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                   TriggerQuery triggers) {
    if (!(radius > 0.0f)) return {};
    syncScene();
    world_->updateAabbs();
    btSphereShape shape(radius);
    // The probe is never added to the world; contactTest checks it against the world's objects in
    // place.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    bool withTriggers = hitsTriggers(triggers);
    OverlapCollector overlap(
        probe, [&](const Collider& c) { return queryAccepts(c, mask, withTriggers); });
    world_->contactTest(&probe, overlap);
    // Sorted by serial so that the result does not depend on Bullet's order or on addresses.
    std::sort(overlap.found.begin(), overlap.found.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return overlap.found;
}

}  // namespace brv
