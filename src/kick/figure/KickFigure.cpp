/*
 * Assembles the kick scene's figures: FigureBuilder makes the visible object, and this code adds
 * body, ball zone, pose colliders and the controlling component. player() and keeper() fix the
 * order, with BasePlayer or BaseKeeper last, because BasePlayer::awake() looks up the "triggers"
 * child made before it. An animation's frames are the children of a holder under "body" that bears
 * its name. Colliders hung on a frame are active only while that frame is.
 */
#include "kick/figure/KickFigure.hpp"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/ball/BallTrigger.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/visual/PoseLibrary.hpp"

namespace brv {
namespace {

PhysicMaterial bodySurface() {
    PhysicMaterial m;
    m.bounciness = KickPhysics::kBodyBounce;
    m.dynamicFriction = m.staticFriction = KickPhysics::kBodyFriction;
    return m;
}

Handle<GameObject> point(GameObject* parent, const char* name, float height) {
    GameObject* p = GameObject::create(name, parent);
    p->transform().setLocalPosition({0.0f, height, 0.0f});
    return p;
}

// The place is in the frame's own space, so the sphere moves and turns with the figure.
void sphereAt(GameObject* frame, const char* name, glm::vec3 at, float radius) {
    GameObject* o = GameObject::create(name, frame);
    o->transform().setLocalPosition(at);
    auto* s = o->addComponent<SphereCollider>();
    s->setRadius(radius);
    s->setMaterial(bodySurface());
}

// The trunk as a capsule from the pelvis to the neck, as the frame leans.
void trunkAt(GameObject* frame, const PosedRig& rig) {
    glm::vec3 a = rig.position(Joint::Pelvis), b = rig.position(Joint::Neck);
    GameObject* o = GameObject::create("poseTrunk", frame);
    o->transform().setLocalPosition((a + b) * 0.5f);
    glm::vec3 along = b - a;
    float length = glm::length(along);
    // Pelvis and neck in nearly the same place give no direction to divide out; the capsule then
    // keeps its upright default.
    if (length > 1e-4f)
        o->transform().setLocalRotation(glm::rotation(glm::vec3(0, 1, 0), along / length));
    auto* c = o->addComponent<CapsuleCollider>();
    c->setRadius(KickFigure::kPoseTrunkRadius);
    // The height counts both round caps, so one radius is added at each end to put the cap centres
    // on pelvis and neck. A span of 0.5 m gives 0.5 m plus two radii.
    c->setHeight(length + 2.0f * KickFigure::kPoseTrunkRadius);
    c->setMaterial(bodySurface());
}

}  // namespace

void KickFigure::addBody(GameObject* figure, float radius, float height) {
    auto* capsule = figure->addComponent<CapsuleCollider>();
    capsule->setRadius(radius);
    capsule->setHeight(height);
    // The figure's origin is at its feet, so the centre sits half the height up: a 1.8 m capsule
    // is centred at 0.9 m and reaches from 0 to 1.8 m.
    capsule->setCenter({0.0f, height * 0.5f, 0.0f});
    capsule->setMaterial(bodySurface());
    auto* rig = figure->addComponent<Rigidbody>();
    rig->setMass(kMass);
    rig->setAngularDrag(0.05f);
    figure->addComponent<PlayerMove>();
}

void KickFigure::addWallGuard(GameObject* figure) {
    auto* guard = figure->addComponent<SphereCollider>();
    guard->setRadius(kWallGuardRadius);
    guard->setCenter({0.0f, kWallGuardHeight, 0.0f});
    guard->setMaterial(bodySurface());
    // Off from the start, so the sphere touches nothing until other code enables it.
    guard->setEnabled(false);
}

void KickFigure::addTriggers(GameObject* figure) {
    // BasePlayer finds this child by its name, both to cache the ball triggers below it and to
    // switch them together.
    GameObject* triggers = GameObject::create("triggers", figure);
    GameObject* zone = GameObject::create("zone", triggers);
    auto* c = zone->addComponent<CapsuleCollider>();
    c->setRadius(kZoneRadius);
    c->setHeight(kZoneHeight);
    c->setCenter({0.0f, kZoneHeight * 0.5f, 0.0f});
    // A trigger reports the ball without pushing it; a solid zone would knock it away from the
    // figure.
    c->setIsTrigger(true);
    auto* t = zone->addComponent<BallTrigger>();
    t->lowPoint = point(triggers, "low", 0.0f);
    t->middlePoint = point(triggers, "middle", kMiddlePoint);
    t->highPoint = point(triggers, "high", kHighPoint);
    t->topPoint = point(triggers, "top", kTopPoint);
}

// Gives each frame of the listed animations spheres for head, hands and feet and a capsule for the
// trunk, placed from the library's rig of that frame. N is deduced from the array, so the field
// and keeper lists may differ in length.
template <size_t N>
void KickFigure::addPoseColliders(GameObject* figure, const char* const (&animations)[N]) {
    for (const char* name : animations) {
        auto index = PoseLibrary::indexOf(name);
        GameObject* holder = figure->find(std::string("body/") + name);
        // An animation unknown to the library or not built for this figure is passed over.
        if (!index || !holder) continue;
        // Child f of the holder is taken as frame f of the library, so the holder may contain
        // nothing but frames at this time.
        for (size_t f = 0; f < holder->childCount(); ++f) {
            GameObject* frame = holder->child(f);
            const PosedRig& rig = PoseLibrary::frame(*index, static_cast<int>(f)).rig;
            sphereAt(frame, "poseHead", rig.headCentre(), kPoseHeadRadius);
            sphereAt(frame, "poseHandL", rig.handCentre(true), kPoseHandRadius);
            sphereAt(frame, "poseHandR", rig.handCentre(false), kPoseHandRadius);
            sphereAt(frame, "poseFootL", rig.footCentre(true), kPoseFootRadius);
            sphereAt(frame, "poseFootR", rig.footCentre(false), kPoseFootRadius);
            trunkAt(frame, rig);
        }
    }
}

// Copies the hold point of one frame to the holder itself, so that namedPoint() later gives the
// same point whichever frame is showing.
void KickFigure::addHoldPoints(GameObject* figure) {
    for (const char* name : kKeeperHoldPoses) {
        GameObject* holder = figure->find(std::string("body/") + name);
        // The holder has no point of its own yet, so this is the active frame's, or the last
        // frame's when none is active.
        GameObject* last = namedPoint(*figure, name, "holdPoint");
        if (!holder || !last) continue;
        GameObject* point = GameObject::create("holdPoint", holder);
        // The local position is copied unchanged, which is right only for a frame that sits
        // unmoved and unturned in its holder.
        point->transform().setLocalPosition(last->transform().localPosition());
    }
}

// Looks first for a point on the holder, then on the active frame, then on the last frame. Null if
// the animation has no frames or the chosen frame lacks the point; other frames are not searched.
GameObject* KickFigure::namedPoint(const GameObject& figure, std::string_view animation,
                                   std::string_view point) {
    GameObject* body = figure.childByName("body");
    GameObject* holder = body ? body->childByName(animation) : nullptr;
    // The empty case has to leave here, since the unsigned childCount() - 1 below would wrap
    // around.
    if (!holder || holder->childCount() == 0) return nullptr;
    if (GameObject* own = holder->childByName(point)) return own;
    GameObject* frame = holder->child(holder->childCount() - 1);
    for (size_t i = 0; i < holder->childCount(); ++i)
        if (holder->child(i)->activeSelf()) frame = holder->child(i);
    return frame->childByName(point);
}

GameObject* KickFigure::player(const FigureTraits& traits, GameObject* parent) {
    // Works on a copy, so the keeper flag can be forced without touching the caller's traits.
    FigureTraits t = traits;
    t.isKeeper = false;
    GameObject* figure = FigureBuilder::build(t, parent);
    figure->setTag("player");
    addBody(figure, kPlayerRadius, kPlayerHeight);
    addWallGuard(figure);
    addTriggers(figure);
    addPoseColliders(figure, kFieldPoseColliders);
    auto* body = figure->addComponent<BasePlayer>();
    // Called on the finished figure, since it passes the side on to the FigureLook and sets the
    // physics layer.
    body->setIsFriend(t.isFriend);
    return figure;
}

GameObject* KickFigure::keeper(const FigureTraits& traits, GameObject* parent) {
    FigureTraits t = traits;
    t.isKeeper = true;
    // A keeper is built for the other side whatever the traits say, in line with
    // BaseKeeper::start().
    t.isFriend = false;
    GameObject* figure = FigureBuilder::build(t, parent);
    figure->setTag("keeper");
    addBody(figure, KickPhysics::kKeeperRadius, KickPhysics::kKeeperHeight);
    addTriggers(figure);
    addPoseColliders(figure, kKeeperPoseColliders);
    // Has to follow addPoseColliders(), which would otherwise count the added "holdPoint" child as
    // one more frame.
    addHoldPoints(figure);
    auto* body = figure->addComponent<BaseKeeper>();
    body->isKeeper = true;
    return figure;
}

}  // namespace brv
