#include "kick/stadium/PitchColliders.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/scene/KickPitch.hpp"

namespace brv {
namespace {

namespace P = KickPitch;
namespace K = KickPhysics;

constexpr float kBoundaryHeight = 40.0f;
constexpr float kBoundaryThickness = 20.0f;  // deep enough that a fast ball cannot skip it
constexpr float kNetSideGap = 0.3f;          // the boundary keeps this clear of the netting
constexpr float kNetBackTopShare = 0.55f;    // the net's back is this share of the bar high
constexpr float kNetBuried = 0.5f;           // metres of net below the ground
constexpr float kRunOff = 30.0f;             // ground beyond the lines
constexpr float kGoalFloorBackGap = 0.05f;   // the goal's floor ends this short of the back

static_assert(PitchColliders::kOverLine == 2.0f * K::kBallRadius, "a ball's width");

PhysicMaterial surface(float bounce, float friction) {
    PhysicMaterial m;
    m.bounciness = bounce;
    m.dynamicFriction = m.staticFriction = friction;
    return m;
}

GameObject* box(GameObject* parent, const char* name, glm::vec3 centre, glm::vec3 size,
                bool trigger, const char* tag = nullptr) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().setLocalPosition(centre);
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    if (tag) o->setTag(tag);
    return o;
}

// A post or the bar: a capsule between two points of the goal's frame.
void bar(GameObject* door, const char* name, glm::vec3 from, glm::vec3 to,
         CapsuleCollider::Axis axis) {
    GameObject* o = GameObject::create(name, door);
    o->setTag("door");
    o->transform().setLocalPosition((from + to) * 0.5f);
    auto* c = o->addComponent<CapsuleCollider>();
    c->setDirection(axis);
    c->setRadius(P::kPostRadius);
    c->setHeight(glm::length(to - from) + 2.0f * P::kPostRadius);
    c->setMaterial(surface(K::kFrameBounce, K::kFrameFriction));
}

// The net in the goal's frame (origin at the centre of the line, +z behind it): back, roof and
// the two sides, as drawn.
MeshData netMesh() {
    const float w = P::kPostX, d = P::kNetDepth, top = P::kBarHeight,
                backTop = top * kNetBackTopShare;
    MeshData m;
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 e) {
        auto base = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {a, b, c, e});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    // The cords reach into the ground, so a ball dropping down them meets no bottom edge that
    // would throw it forward.
    const float foot = -kNetBuried;
    quad({-w, foot, d}, {w, foot, d}, {w, backTop, d}, {-w, backTop, d});
    quad({-w, top, 0}, {w, top, 0}, {w, backTop, d}, {-w, backTop, d});
    for (float x : {-w, w}) quad({x, foot, 0}, {x, foot, d}, {x, backTop, d}, {x, top, 0});
    return m;
}

}  // namespace

void PitchColliders::installLayers(PhysicsWorld& world) {
    world.setLayerName(K::kGroundLayer, "ground");
    world.setLayerName(K::kBallLayer, "ball");
    world.setLayerName(K::kBoundaryLayer, "boundary");
    world.setLayerName(K::kDoorDangerLayer, "doorDangerTrigger");
    world.setLayerName(K::kGoalZoneLayer, "goalZone");
    world.setLayerName(K::kFriendLayer, "friend");
    world.setLayerName(K::kEnemeyLayer, "enemey");
    world.setLayerName(K::kOnlyCollideGroundLayer, "onlyCollideGround");
    // The two volumes are only cast against; the ball passes them without notices.
    world.ignoreLayerCollision(K::kBallLayer, K::kDoorDangerLayer);
    world.ignoreLayerCollision(K::kBallLayer, K::kGoalZoneLayer);
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer)
        if (layer != K::kGroundLayer) world.ignoreLayerCollision(K::kOnlyCollideGroundLayer, layer);
}

GameObject* PitchColliders::build(GameObject* parent) {
    installLayers(Engine::current().physics());
    GameObject* root = GameObject::create("pitchColliders", parent);
    buildGround(root);
    buildGoal(root);
    buildBoundary(root);
    return root;
}

GameObject* PitchColliders::buildGround(GameObject* parent) {
    // Tiles with their top at y = 0 around the goal's floor, which the goal brings.
    GameObject* root = GameObject::create("ground", parent);
    const float line = P::kGoalLineZ, start = line + kOverLine, end = line + kRunOff,
                back = line + P::kNetDepth - kGoalFloorBackGap, inner = P::kPostX - P::kPostRadius,
                wide = P::kTouchLineX + kRunOff, far = line - P::kLength - kRunOff;
    auto tile = [&](const char* name, float x0, float x1, float z0, float z1) {
        GameObject* t = box(root, name, {(x0 + x1) * 0.5f, -0.5f, (z0 + z1) * 0.5f},
                            {x1 - x0, 1.0f, z1 - z0}, false);
        t->setLayer(K::kGroundLayer);
        t->getComponent<BoxCollider>()->setMaterial(surface(K::kGroundBounce, K::kGroundFriction));
    };
    tile("field", -wide, wide, far, start);
    tile("behindLeft", -wide, -inner, start, end);
    tile("behindRight", inner, wide, start, end);
    tile("behindNet", -inner, inner, back, end);
    return root;
}

GameObject* PitchColliders::buildGoal(GameObject* parent) {
    const float w = P::kPostX, top = P::kBarHeight, d = P::kNetDepth, r = P::kPostRadius;
    GameObject* door = GameObject::create("door", parent);
    door->setTag("door");
    door->transform().setLocalPosition(P::kDoorPos);
    bar(door, "postL", {-w, 0, 0}, {-w, top, 0}, CapsuleCollider::Axis::Y);
    bar(door, "postR", {w, 0, 0}, {w, top, 0}, CapsuleCollider::Axis::Y);
    bar(door, "crossbar", {-w, top, 0}, {w, top, 0}, CapsuleCollider::Axis::X);
    GameObject* net = GameObject::create("net", door);
    net->setTag("net");
    auto* mesh = net->addComponent<MeshCollider>();
    mesh->setMesh(netMesh());
    PhysicMaterial cords = surface(K::kNetBounce, K::kNetFriction);
    // No ball bounces off a net, nor does it roll along the cords.
    cords.bounceCombine = cords.frictionCombine = MaterialCombine::Minimum;
    mesh->setMaterial(cords);
    // Inside the frame and the net, from the line plus the inset to the back.
    const float front = kOverLine, back = d - kGoalFloorBackGap, inner = w - r;
    box(door, "goal", {0, (top - r) * 0.5f, (front + back) * 0.5f},
        {2.0f * inner, top - r, back - front}, true, "goal");
    // Dead turf under the net, in the gap the pitch's tiles leave: a ball the net drops stays.
    GameObject* floor = box(door, "goalFloor", {0, -0.5f, (front + back) * 0.5f},
                            {2.0f * inner, 1.0f, back - front}, false);
    floor->setLayer(K::kGroundLayer);
    PhysicMaterial turf = surface(0.0f, 0.0f);  // nor does its spin carry it out
    turf.bounceCombine = MaterialCombine::Minimum;
    floor->getComponent<BoxCollider>()->setMaterial(turf);
    for (auto [name, x] : {std::pair{"leftPost", -w}, std::pair{"rightPost", w}}) {
        GameObject* marker = GameObject::create(name, door);
        marker->setTag(name);
        marker->transform().setLocalPosition({x, 0, 0});
    }
    box(door, "danger", {0, 2.0f, -1.0f}, {2.0f * w + 3.0f, 4.0f, 2.0f}, true)
        ->setLayer(K::kDoorDangerLayer);
    box(door, "goalZone", {0, top * 0.5f, 0.25f}, {2.0f * w, top, 0.5f}, true)
        ->setLayer(K::kGoalZoneLayer);
    return door;
}

GameObject* PitchColliders::buildBoundary(GameObject* parent) {
    GameObject* root = GameObject::create("boundary", parent);
    const float line = P::kGoalLineZ, far = line - P::kLength, t = kBoundaryThickness,
                h = kBoundaryHeight, outX = P::kTouchLineX + kOverLine + t * 0.5f,
                fieldLen = P::kLength + 2.0f * t, behind = line + kOverLine + t * 0.5f,
                netOut = P::kPostX + kNetSideGap, wide = P::kTouchLineX + t - netOut,
                overNet = P::kBarHeight + K::kBallRadius + 0.1f;
    auto add = [&](const char* name, glm::vec3 c, glm::vec3 s) {
        box(root, name, c, s, true, "boundary")->setLayer(K::kBoundaryLayer);
    };
    add("left", {-outX, h * 0.5f, line - P::kLength * 0.5f}, {t, h, fieldLen});
    add("right", {outX, h * 0.5f, line - P::kLength * 0.5f}, {t, h, fieldLen});
    add("far", {0, h * 0.5f, far - kOverLine - t * 0.5f}, {2.0f * outX + t, h, t});
    add("behindLeft", {-(netOut + wide * 0.5f), h * 0.5f, behind}, {wide, h, t});
    add("behindRight", {netOut + wide * 0.5f, h * 0.5f, behind}, {wide, h, t});
    add("overGoal", {0, overNet + h * 0.5f, behind}, {2.0f * netOut, h, t});
    add("behindNet", {0, h * 0.5f, line + P::kNetDepth + kNetSideGap + t * 0.5f},
        {2.0f * netOut, h, t});
    return root;
}

}  // namespace brv
