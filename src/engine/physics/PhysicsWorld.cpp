/*
 * Keeps a Bullet world in line with the scene and runs its steps. A step places changed colliders,
 * rebuilds dirty compounds, copies Transforms in, applies forces and drag, simulates, pulls back
 * bodies that went too far, writes poses out and reports contacts. A solid collider with a body
 * becomes a child of that body's compound, while triggers, meshes and colliders without a body get
 * a kinematic object of their own. Bullet holds plain pointers to shapes and objects, so whatever
 * is about to be replaced or freed leaves the world first. Lists are kept in serial order, which
 * makes the order of work repeatable.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsAccess.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace brv {

using bullet::toBt;
using bullet::toGlm;

namespace {

// A fast body is swept with a ball this share of its thinnest half-width, so that at the spot
// where the sweep stops the real shape already touches and the next step bounces it.
constexpr float kSweepShare = 0.9f;

// Lets Bullet test only the pairs the engine wants (see PhysicsAccess::pairWanted).
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) &&
               PhysicsAccess::pairWanted(world_, a, b);
    }
    // Trigger pairs pass needsCollision, so their contacts are found, but fail here, so the solver
    // never pushes them apart.
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        ObjectSide sa = PhysicsAccess::sideOf(a);
        ObjectSide sb = PhysicsAccess::sideOf(b);
        return !sa.trigger && !sb.trigger && btCollisionDispatcher::needsResponse(a, b) &&
               PhysicsAccess::pairWanted(world_, a, b);
    }

private:
    const PhysicsWorld& world_;
};

// Friction and bounce of a new contact point, from the two colliders' materials.
bool combineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int /*part0*/,
                      int /*index0*/, const btCollisionObjectWrapper* w1, int /*part1*/,
                      int /*index1*/) {
    // Bullet calls this only for objects flagged CF_CUSTOM_MATERIAL_CALLBACK, which refreshBody
    // and makeOwnObject set. A side without a collider counts as the default material. Frictions
    // of 0.6 and 0.2, both on Average, give 0.4.
    Collider* a = PhysicsAccess::colliderOf(w0->getCollisionShape(), w0->getCollisionObject());
    Collider* b = PhysicsAccess::colliderOf(w1->getCollisionShape(), w1->getCollisionObject());
    PhysicMaterial ma = a ? a->material() : PhysicMaterial{};
    PhysicMaterial mb = b ? b->material() : PhysicMaterial{};
    point.m_combinedFriction = PhysicMaterial::combine(ma.dynamicFriction, ma.frictionCombine,
                                                       mb.dynamicFriction, mb.frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    return true;
}

bool childPairMeets(const btCollisionShape* a, const btCollisionShape* b) {
    return PhysicsAccess::collidersMeet(a, b);
}

// The shape's pose in the body object's frame: rotation relative to that object, offset in
// metres (scales on the way applied). Built from local values only, so it stays bit-identical
// while the hierarchy below the body does not move.
btTransform poseInBody(const Collider& c, const Rigidbody& body) {
    // Climbs from the collider's object to the body's, applying each local scale, rotation and
    // position on the way. A centre of (1, 0, 0) on an unrotated child with scale 2 and position
    // (0, 3, 0) becomes (2, 3, 0). The body's own scale comes last; its position and rotation stay
    // out, since the result is in its frame.
    glm::vec3 pos = c.center();
    glm::quat rot(1.0f, 0.0f, 0.0f, 0.0f);
    for (const GameObject* o = &c.gameObject(); o && o != &body.gameObject(); o = o->parent()) {
        const Transform& t = o->transform();
        pos = t.localPosition() + t.localRotation() * (t.localScale() * pos);
        rot = t.localRotation() * rot;
    }
    pos *= body.transform().lossyScale();
    return toBt(pos, rot);
}

btTransform worldPoseOf(const Collider& c) {
    const Transform& t = c.transform();
    return toBt(t.transformPoint(c.center()), t.rotation());
}

// The volume of the bounding box, used only as a weight between parts: a ball of radius 0.5 counts
// as 1.0.
float volumeOf(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    return float(size.x() * size.y() * size.z());
}

// For a box measuring 2 by 1 by 0.4 this is 0.2.
float thinnestHalfWidth(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    return float(std::min({half.x(), half.y(), half.z()}));
}

// Keeps the list in rising serial order, so the item must have its serial before it goes in.
template <class T>
void insertBySerial(std::vector<T*>& list, T* item) {
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->serial() < y->serial(); });
    list.insert(at, item);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      contacts_(std::make_unique<ContactTracker>()) {
    // All bits set: each layer meets each other one until ignoreLayerCollision clears a pair.
    layerMasks_.fill(0xffffffffu);
    layerNames_[0] = "Default";
    // Bullet reads these hooks from globals; they only forward to the colliders involved.
    gContactAddedCallback = &combineMaterials;
    gCompoundChildShapePairCallback = &childPairMeets;
    gCompoundCompoundChildShapePairCallback = &childPairMeets;
    world_->setGravity(toBt(gravity_));
    world_->getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold_;
    world_->getDispatchInfo().m_useContinuous = false;  // sweeps are done by stopFastBodies
}

// Colliders and bodies can outlive the world, so they are taken out of it and marked unregistered.
// A later removeCollider or removeBody then returns at once instead of reaching into a world that
// is gone.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) {
        detachCollider(*c);
        c->registered_ = false;
    }
    for (Rigidbody* b : bodies_) {
        if (b->body_ && b->body_->isInWorld()) world_->removeRigidBody(b->body_.get());
        b->registered_ = false;
        b->members_.clear();
    }
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::setGravity(glm::vec3 g) {
    // Stored before the loop because refreshBody takes each body's gravity from gravity_.
    gravity_ = g;
    world_->setGravity(toBt(g));
    for (Rigidbody* b : bodies_) refreshBody(*b);
}

void PhysicsWorld::setBounceThreshold(float speed) {
    bounceThreshold_ = speed;
    world_->getSolverInfo().m_restitutionVelocityThreshold = speed;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) {
        log::error("no physics layer pair {} and {}", a, b);
        return;
    }
    // Both directions are written because layersCollide reads only the row of its first argument.
    auto set = [&](int x, int y) {
        if (ignore)
            layerMasks_[x] &= ~layerBit(y);
        else
            layerMasks_[x] |= layerBit(y);
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    // An unknown layer collides with everything.
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
    return (layerMasks_[a] & layerBit(b)) != 0;
}

void PhysicsWorld::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        log::error("no physics layer {} to call {}", layer, name);
        return;
    }
    layerNames_[layer] = std::move(name);
}

int PhysicsWorld::layerNamed(std::string_view name) const {
    // The lowest matching layer wins. An empty name is never looked up, as it would match layers
    // that have no name.
    for (int i = 0; i < kLayerCount; ++i)
        if (!name.empty() && layerNames_[i] == name) return i;
    return -1;
}

const std::string& PhysicsWorld::layerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layerNames_[layer] : none;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::addCollider(Collider& c) {
    // Only registers the collider; its shape and Bullet object come with the next syncScene. The
    // serial is given once and kept, so a collider that is removed and added again returns to its
    // old place in the order.
    if (c.registered_) return;
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    c.registered_ = true;
    insertBySerial(colliders_, &c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    std::erase(colliders_, &c);
    detachCollider(c);
    // Last, because it sends exit notices: their handlers find the collider already out of the
    // lists and out of Bullet.
    contacts_->forget(c);
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (b.registered_) return;
    if (b.serial_ == 0) b.serial_ = nextSerial_++;
    b.registered_ = true;
    // Bullet needs a shape even for a body without colliders, so the empty one stands in until
    // rebuildCompound picks the real one. That call, prompted by membersDirty_, also puts the body
    // into the world.
    b.empty_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, b.empty_.get());
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(PhysicsAccess::kBody);
    b.body_->setLinearVelocity(toBt(b.velocity_));
    b.body_->setAngularVelocity(toBt(b.angularVelocity_));
    b.membersDirty_ = true;
    // Start values for the comparison in syncBodyPose, so that a new body does not count as moved
    // by the game.
    b.writtenPosition_ = b.transform().position();
    b.writtenRotation_ = b.transform().rotation();
    insertBySerial(bodies_, &b);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    if (!b.registered_) return;
    // Saved while the Bullet body still exists; addBody hands them to the next one, so a body
    // taken out and put back keeps its motion.
    b.velocity_ = b.velocity();
    b.angularVelocity_ = b.angularVelocity();
    b.registered_ = false;
    std::erase(bodies_, &b);
    for (Collider* m : b.members_) m->body_ = nullptr;  // placed on their own next time
    b.members_.clear();
    for (Collider* c : colliders_)
        if (c->follows_ == &b) c->follows_ = nullptr;
    if (b.body_->isInWorld()) world_->removeRigidBody(b.body_.get());
    // The Bullet body goes before the shapes it points to.
    b.body_.reset();
    b.compound_.reset();
    b.empty_.reset();
}

// Copies the component's settings into its Bullet body. The body leaves the world meanwhile
// because Bullet sorts it by mass and flags when it is added. A body not in the world yet stays
// out.
void PhysicsWorld::refreshBody(Rigidbody& b) {
    if (!b.body_) return;
    btRigidBody& rb = *b.body_;
    bool inWorld = rb.isInWorld();
    if (inWorld) world_->removeRigidBody(&rb);
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.isKinematic_) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        // Bullet takes a mass of 0 as immovable, hence the small floor. inertia_ is per kilogram:
        // 0.1 at 2 kg gives 0.2.
        rb.setMassProps(std::max(b.mass_, 1e-6f), toBt(b.inertia_ * std::max(b.mass_, 1e-6f)));
    }
    rb.setCollisionFlags(flags);
    bool falls = b.useGravity_ && !b.isKinematic_;
    rb.setFlags(falls ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                      : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force with the current mass, so it must follow
    // setMassProps.
    rb.setGravity(falls ? toBt(gravity_) : btVector3(0, 0, 0));
    rb.setLinearFactor(toBt(b.linearFactor()));
    rb.setAngularFactor(toBt(b.angularFactor()));
    rb.setDamping(0, 0);  // drag is applied by prepareBodies
    rb.setActivationState(DISABLE_DEACTIVATION);
    rb.updateInertiaTensor();
    if (inWorld) world_->addRigidBody(&rb, 1, -1);
}

// ---------------------------------------------------------------- scene to world

void PhysicsWorld::syncScene() {
    // The order matters: placing colliders marks bodies dirty, rebuilding those sets the centre of
    // mass, and the body poses are computed from that centre.
    for (Collider* c : colliders_) placeCollider(*c);
    for (Rigidbody* b : bodies_)
        if (b->membersDirty_) rebuildCompound(*b);
    for (Rigidbody* b : bodies_) syncBodyPose(*b);
    for (Collider* c : colliders_)
        if (c->own_) syncOwnPose(*c);
}

void PhysicsWorld::placeCollider(Collider& c) {
    glm::vec3 scale = c.transform().lossyScale();
    // The scale is baked into the shape, so a new scale needs a new shape just as an edited
    // collider does.
    bool reshape = c.shapeDirty_ || scale != c.shapeScale_;
    Rigidbody* rider = c.attachedRigidbody();
    Rigidbody* member = c.isTrigger_ || !c.joinsCompound() ? nullptr : rider;
    if (!reshape) {
        if (!c.shape_) return;  // the shape could not be made; wait for a change
        // Nothing to do while the collider still belongs to the same body, or its own object still
        // follows the same one. A change of parent or of trigger state falls through and places it
        // anew.
        bool inPlace = member ? c.body_ == member : (c.own_ && c.follows_ == rider);
        if (inPlace) return;
    }
    detachCollider(c);
    if (reshape) {
        c.shape_ = c.makeShape(scale);
        c.shapeScale_ = scale;
        // Cleared even when makeShape fails, so a bad collider logs its error once and not at each
        // sync.
        c.shapeDirty_ = false;
        // This pointer is how colliderOf and collidersMeet get from a compound's child shape back
        // to the collider.
        if (c.shape_) c.shape_->setUserPointer(&c);
    }
    if (!c.shape_) return;
    if (member) {
        insertBySerial(member->members_, &c);
        member->membersDirty_ = true;
        c.body_ = member;
    } else {
        makeOwnObject(c, rider);
    }
}

void PhysicsWorld::detachCollider(Collider& c) {
    if (Rigidbody* b = c.body_) {
        std::erase(b->members_, &c);
        // The body stays out of the world until rebuildCompound, which this flag requests, builds
        // a compound without the collider and adds it again.
        b->membersDirty_ = true;
        // Out of the world at once, so Bullet lets go of the shape before it is replaced.
        if (b->body_->isInWorld()) world_->removeRigidBody(b->body_.get());
        c.body_ = nullptr;
    }
    if (c.own_) {
        if (c.own_->isInWorld()) world_->removeRigidBody(c.own_.get());
        c.own_.reset();
    }
    c.follows_ = nullptr;
}

void PhysicsWorld::makeOwnObject(Collider& c, Rigidbody* rider) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c.shape_.get());
    c.own_ = std::make_unique<btRigidBody>(info);
    btRigidBody& o = *c.own_;
    // Kinematic rather than plain static, so that Bullet derives a velocity when the object is
    // moved.
    int flags = o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setActivationState(DISABLE_DEACTIVATION);
    o.setUserPointer(&c);
    o.setUserIndex(PhysicsAccess::kOwnCollider);
    btTransform pose = worldPoseOf(c);
    // Both poses start equal; otherwise the first step would see a jump and give the object a
    // false velocity.
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    c.follows_ = rider;
    // Group 1 with mask -1 lets all pairs through the broadphase, including two kinematic objects,
    // which triggers need. FilteringDispatcher does the choosing.
    world_->addRigidBody(&o, 1, -1);
}

// Works in two passes, since children are placed relative to a centre of mass that is known only
// after all members are seen. Child i must stay members_[i], because colliderAt and
// syncChildOffsets rely on it.
void PhysicsWorld::rebuildCompound(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    if (rb.isInWorld()) world_->removeRigidBody(&rb);
    b.membersDirty_ = false;
    // Centre of mass: the members' centres weighted by their volume.
    std::vector<btTransform> poses;
    std::vector<float> volumes;
    float total = 0.0f;
    glm::vec3 com(0.0f);
    for (Collider* m : b.members_) {
        poses.push_back(poseInBody(*m, b));
        // The floor keeps the total above zero for flat shapes, as the shares are divided by it.
        volumes.push_back(std::max(volumeOf(*m->shape_), 1e-9f));
        total += volumes.back();
        com += toGlm(poses.back().getOrigin()) * volumes.back();
    }
    // Volumes 1 and 3 at x = 0 and x = 4 put the centre at x = 3, so the children end up at -3 and
    // 1.
    b.centerOfMass_ = total > 0.0f ? com / total : glm::vec3(0.0f);
    b.compound_ = std::make_unique<btCompoundShape>();
    glm::vec3 inertia(0.0f);
    b.ccdRadius_ = 0.0f;
    for (size_t i = 0; i < b.members_.size(); ++i) {
        btCollisionShape& shape = *b.members_[i]->shape_;
        btTransform local = poses[i];
        local.setOrigin(local.getOrigin() - toBt(b.centerOfMass_));
        b.compound_->addChildShape(local, &shape);
        // Inertia per kilogram of the whole body: each part's own, moved to the centre of mass.
        float share = volumes[i] / total;
        btVector3 own;
        shape.calculateLocalInertia(share, own);
        glm::vec3 d = toGlm(local.getOrigin());
        glm::vec3 d2 = d * d;
        // The parallel axis theorem: a share of 0.25 at offset (-3, 0, 0) adds (0, 2.25, 2.25) to
        // the part's own inertia.
        inertia += toGlm(own) + share * glm::vec3(d2.y + d2.z, d2.x + d2.z, d2.x + d2.y);
        float half = thinnestHalfWidth(shape) * kSweepShare;
        // The thinnest part sets the sweep radius of the whole body.
        b.ccdRadius_ = i == 0 ? half : std::min(b.ccdRadius_, half);
    }
    // Bullet reads zero inertia as an axis that cannot turn, hence the floor; a body without
    // colliders gets a fixed small value.
    b.inertia_ = b.members_.empty() ? glm::vec3(0.1f) : glm::max(inertia, glm::vec3(1e-6f));
    rb.setCollisionShape(b.members_.empty() ? b.empty_.get() : b.compound_.get());
    glm::quat rot = b.transform().rotation();
    // Bullet places a body by its centre of mass, the Transform by the object's origin; the
    // rotated offset leads from one to the other.
    btTransform pose = toBt(b.transform().position() + rot * b.centerOfMass_, rot);
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    world_->addRigidBody(&rb, 1, -1);
    // Must come after inertia_ is set, as it passes mass and inertia on to Bullet.
    refreshBody(b);
}

void PhysicsWorld::syncBodyPose(Rigidbody& b) {
    Transform& t = b.transform();
    // Pending moves go through the Transform, so the code below treats them like any other change
    // of pose.
    if (b.movePosition_) t.setPosition(*b.movePosition_);
    if (b.moveRotation_) t.setRotation(*b.moveRotation_);
    b.movePosition_.reset();
    b.moveRotation_.reset();
    btRigidBody& rb = *b.body_;
    glm::vec3 pos = t.position();
    glm::quat rot = t.rotation();
    // The written pose is what physics last saw or stored, so any difference means that game code
    // moved the object. Without this test a dynamic body would be reset to its Transform each
    // step.
    bool moved = pos != b.writtenPosition_ || rot != b.writtenRotation_;
    // Called on a line of its own so that the children are synced even when the body has moved
    // too.
    bool reshaped = syncChildOffsets(b);
    if (b.isKinematic_ || moved || reshaped) {
        btTransform pose = toBt(pos + rot * b.centerOfMass_, rot);
        rb.setWorldTransform(pose);
        // A dynamic body put somewhere by the game jumps there; a kinematic one moves there
        // during the step and pushes what is in its way.
        if (!b.isKinematic_) rb.setInterpolationWorldTransform(pose);
        b.writtenPosition_ = pos;
        b.writtenRotation_ = rot;
    }
}

// Follows children moved within the hierarchy below the body. The centre of mass stays as the last
// rebuild left it, and the compound's bounds are recomputed once at the end, not per child.
bool PhysicsWorld::syncChildOffsets(Rigidbody& b) {
    bool changed = false;
    for (size_t i = 0; i < b.members_.size(); ++i) {
        btTransform local = poseInBody(*b.members_[i], b);
        local.setOrigin(local.getOrigin() - toBt(b.centerOfMass_));
        int index = static_cast<int>(i);
        if (bullet::samePose(local, b.compound_->getChildTransform(index))) continue;
        b.compound_->updateChildTransform(index, local, false);
        changed = true;
    }
    if (changed) b.compound_->recalculateLocalAabb();
    return changed;
}

void PhysicsWorld::syncOwnPose(Collider& c) {
    btTransform pose = worldPoseOf(c);
    if (bullet::samePose(pose, c.own_->getWorldTransform())) return;
    c.own_->setWorldTransform(pose);
    // A static collider moved by the game jumps; one riding on a body sweeps along with it.
    if (!c.follows_) c.own_->setInterpolationWorldTransform(pose);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::step(float dt) {
    ++stepCount_;
    syncScene();
    prepareBodies(dt);
    // With zero substeps Bullet runs exactly one step of length dt and neither splits nor saves up
    // time.
    world_->stepSimulation(dt, 0, dt);
    // Before writeBack, so that Transforms get the corrected pose, and the contact notices come
    // last, so that their handlers see the final Transforms.
    stopFastBodies();
    writeBack();
    contacts_->update(*world_);
}

void PhysicsWorld::prepareBodies(float dt) {
    for (Rigidbody* b : bodies_) {
        btRigidBody& rb = *b->body_;
        if (!b->isKinematic_) {
            glm::vec3 v = toGlm(rb.getLinearVelocity()) + b->acceleration_ * dt;
            glm::vec3 w = toGlm(rb.getAngularVelocity()) + b->angularAcceleration_ * dt;
            // A drag of 0.5 at dt 0.02 keeps 99% of the speed. The floor at zero stops a large
            // drag from reversing the motion, and the factor is applied to the velocity as well.
            v *= std::max(0.0f, 1.0f - b->drag_ * dt) * b->linearFactor();
            w *= std::max(0.0f, 1.0f - b->angularDrag_ * dt) * b->angularFactor();
            float spin = glm::length(w);
            // Scales the whole vector, so the axis stays: a spin of 14 with a limit of 7 is
            // halved.
            if (spin > b->maxAngularVelocity_) w *= b->maxAngularVelocity_ / spin;
            rb.setLinearVelocity(toBt(v));
            rb.setAngularVelocity(toBt(w));
            rb.applyCentralForce(toBt(b->force_));
            rb.applyTorque(toBt(b->torque_));
            // Taken before the solver runs, so that velocityOf can give the speed from before the
            // impact.
            b->stepVelocity_ = v;
        }
        b->stepStart_ = toGlm(rb.getWorldTransform().getOrigin());
        // Forces last for one step; they have to be added again for the next.
        b->force_ = b->acceleration_ = b->torque_ = b->angularAcceleration_ = glm::vec3(0.0f);
    }
}

void PhysicsWorld::stopFastBodies() {
    for (Rigidbody* b : bodies_)
        if (!b->isKinematic_ && b->ccdRadius_ > 0.0f) stopAtFirstSurface(*b);
}

namespace {
// The nearest surface a moving body's sweep meets, skipping the body itself, triggers, pairs
// the filter keeps apart and surfaces it is already leaving.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const Rigidbody& body, const btRigidBody& self,
                  const btCollisionDispatcher& dispatcher, const btVector3& from,
                  const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          body_(body),
          self_(self),
          dispatcher_(dispatcher),
          motion_(to - from) {}

    // needsResponse brings in the dispatcher's rules for triggers and pairs. The cast is there
    // because Bullet declares that method non-const.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &self_ || !other->hasContactResponse()) return false;
        return const_cast<btCollisionDispatcher&>(dispatcher_).needsResponse(&self_, other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        btVector3 normal =
            bullet::worldNormal(*r.m_hitCollisionObject, r.m_hitNormalLocal, inWorld);
        if (normal.dot(motion_) >= 0) return m_closestHitFraction;  // moving away from it
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* other = PhysicsAccess::colliderAt(r.m_hitCollisionObject, child);
        if (other && !meetsAnyPart(*other)) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, inWorld);
    }

private:
    // The ball stands for the whole body and cannot tell which part would hit, so one part whose
    // layer meets the other's is enough.
    bool meetsAnyPart(const Collider& other) const {
        const PhysicsWorld& world = other.engine().physics();
        for (const Collider* part : PhysicsAccess::membersOf(body_))
            if (world.layersCollide(part->gameObject().layer(), other.gameObject().layer()))
                return true;
        return false;
    }

    const Rigidbody& body_;
    const btRigidBody& self_;
    const btCollisionDispatcher& dispatcher_;
    btVector3 motion_;
};
}  // namespace

void PhysicsWorld::stopAtFirstSurface(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    btVector3 from = toBt(b.stepStart_);
    btTransform end = rb.getWorldTransform();
    btVector3 to = end.getOrigin();
    // A body that moved no further than its sweep radius is left alone. With a radius of 0.18 and
    // dt 0.02, a speed of 10 covers 0.2 and is swept, while 8 covers 0.16 and is not.
    if ((to - from).length2() <= btScalar(b.ccdRadius_ * b.ccdRadius_)) return;
    btSphereShape probe(b.ccdRadius_);
    SweepCallback sweep(b, rb, *dispatcher_, from, to);
    btTransform start(btQuaternion::getIdentity(), from);
    btTransform finish(btQuaternion::getIdentity(), to);
    world_->convexSweepTest(&probe, start, finish, sweep);
    // No hit, or one only at the very end, leaves the simulated pose as it is.
    if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) return;
    // Stop where the sweep touched and keep the velocity: the next step meets the surface
    // with the full impact speed and bounces by the materials.
    end.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
    rb.setWorldTransform(end);
    rb.setInterpolationWorldTransform(end);
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* b : bodies_) {
        // For kinematic bodies the Transform leads, so nothing is copied back.
        if (b->isKinematic_) continue;
        btRigidBody& rb = *b->body_;
        glm::vec3 w = toGlm(rb.getAngularVelocity());
        float spin = glm::length(w);
        // Limited again because collisions in the step can add spin after prepareBodies has capped
        // it.
        if (spin > b->maxAngularVelocity_)
            rb.setAngularVelocity(toBt(w * (b->maxAngularVelocity_ / spin)));
        const btTransform& pose = rb.getWorldTransform();
        glm::quat rot = toGlm(pose.getRotation());
        Transform& t = b->transform();
        // The rotation goes first, since the next line uses it to get from the centre of mass back
        // to the object's origin.
        t.setRotation(rot);
        t.setPosition(toGlm(pose.getOrigin()) - t.rotation() * b->centerOfMass_);
        // Read back from the Transform rather than from Bullet's pose: syncBodyPose compares
        // exactly, and a rounding difference would look like a move by the game.
        b->writtenPosition_ = t.position();
        b->writtenRotation_ = t.rotation();
    }
}

}  // namespace brv
