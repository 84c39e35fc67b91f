/*
 * Runs short simulations and spatial queries through an Engine and checks motion, contact notices,
 * filters and repeatability against numbers worked out by hand. Each fixture test starts with a
 * fresh engine and its ground, adds balls and walls through the helpers, then advances frames and
 * reads the bodies or a ContactLog. Frames and physics steps differ: a frame is 1/60 s and a
 * physics step 0.02 s, so 30 frames hold 25 steps. Expected values lean on the helpers' radius,
 * mass and drag, so changing a default there shifts several tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace brv {
namespace {

// Differs from layer 0, where walls start, so a mask can pick out the ground or leave it out.
constexpr int kGroundLayer = 8;

// A scene with a large box for ground (top face at y = 0).
struct PhysicsScene : testing::Test {
    // The engine keeps what createObject makes; tests hold plain pointers and end an object only
    // through engine.destroy.
    Engine engine;
    GameObject* ground = nullptr;

    void SetUp() override {
        ground = engine.createObject("ground");
        ground->setLayer(kGroundLayer);
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({100, 1, 100});
    }

    Rigidbody* ball(glm::vec3 at, float bounciness = 0.0f, float radius = 0.11f) {
        GameObject* o = engine.createObject("ball");
        o->transform().setPosition(at);
        auto* sphere = o->addComponent<SphereCollider>();
        sphere->setRadius(radius);
        PhysicMaterial m;
        m.bounciness = bounciness;
        // Maximum takes the larger bounciness of the two materials, so a ball given 0.8 keeps it
        // against a duller surface. A ball given 0 leaves the choice to the other surface.
        m.bounceCombine = MaterialCombine::Maximum;
        sphere->setMaterial(m);
        auto* body = o->addComponent<Rigidbody>();
        body->setMass(0.43f);
        // A spin must not fade by itself, or the cap test would read a little less than 50.
        body->setAngularDrag(0.0f);
        return body;
    }

    // Has no Rigidbody, so it stays where it is put unless a test adds one, as is done for the
    // crate.
    GameObject* wall(glm::vec3 at, glm::vec3 size, bool trigger = false) {
        GameObject* o = engine.createObject("wall");
        o->transform().setPosition(at);
        auto* box = o->addComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return o;
    }
};

// Records the notices it receives, in order.
struct ContactLog : Component {
    std::vector<std::string> events;
    // Optional hook, called after the notice is recorded, so a handler that rewrites the body's
    // velocity cannot disturb the logged speed and normal.
    std::function<void(Collision&)> onEnter;
    float lastImpactSpeed = 0.0f;
    glm::vec3 lastNormal{0.0f};
    void onCollisionEnter(Collision& c) override {
        events.push_back("enter " + c.gameObject->name());
        // The speed is the one before the bounce: a ball arriving at 40 m/s logs about 40. The
        // normal points from the other object towards this one, so it is -z for a ball flying
        // along +z.
        lastImpactSpeed = glm::length(c.relativeVelocity);
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
        if (onEnter) onEnter(c);
    }
    void onCollisionStay(Collision& c) override {
        // A run of equal stay notices is written once. Only the last entry is compared, so two
        // objects touched in turn would still add entries each time.
        if (events.empty() || events.back() != "stay " + c.gameObject->name())
            events.push_back("stay " + c.gameObject->name());
    }
    void onCollisionExit(Collision& c) override {
        events.push_back("exit " + c.gameObject->name());
    }
    void onTriggerEnter(Collider& o) override {
        events.push_back("tenter " + o.gameObject().name());
    }
    void onTriggerStay(Collider& o) override {
        // The same folding lets the trigger test expect exactly three entries, however many steps
        // the ball spends inside.
        if (events.empty() || events.back() != "tstay " + o.gameObject().name())
            events.push_back("tstay " + o.gameObject().name());
    }
    void onTriggerExit(Collider& o) override { events.push_back("texit " + o.gameObject().name()); }
};

TEST_F(PhysicsScene, DroppedBallFallsAndBouncesByItsMaterial) {
    Rigidbody* lively = ball({0, 2, 0}, 0.8f);
    Rigidbody* dead = ball({3, 2, 0}, 0.0f);
    float livelyPeak = 0.0f;
    bool livelyLanded = false;
    for (int i = 0; i < 150; ++i) {
        engine.step();
        float y = lively->position().y;
        // Upward speed marks the first rebound. The peak counts only from there, since the
        // starting height of 2 would otherwise win.
        if (lively->velocity().y > 0.5f) livelyLanded = true;
        if (livelyLanded) livelyPeak = std::max(livelyPeak, y);
    }
    EXPECT_TRUE(livelyLanded);
    // Bounciness 0.8 takes it back up to roughly 0.64 of the drop (height counted at the centre).
    EXPECT_GT(livelyPeak, 0.9f);
    // The centre drops 2 - 0.11 = 1.89 m, so the rebound peaks near 0.64 * 1.89 + 0.11 = 1.32 m.
    // The upper bound stays below the starting height.
    EXPECT_LT(livelyPeak, 1.9f);
    EXPECT_NEAR(dead->position().y, 0.11f, 0.02f);
    EXPECT_NEAR(dead->velocity().y, 0.0f, 0.05f);
}

// Each step adds 9.81 * 0.02 m/s, so 25 steps give 4.905 m/s. From 50 m up, the ground is far out
// of reach.
TEST_F(PhysicsScene, FallFollowsGravityWithoutContacts) {
    Rigidbody* b = ball({0, 50, 0});
    engine.runFrames(30);  // 0.5 s: 25 physics steps
    EXPECT_NEAR(b->velocity().y, -9.81f * 0.5f, 1e-3f);
    b->setUseGravity(false);
    glm::vec3 v = b->velocity();
    engine.runFrames(6);
    // Compared exactly: with gravity off and nothing touched, even slight damping would be an
    // error.
    EXPECT_EQ(b->velocity(), v);
}

// At whole steps the ball's centre would be at z = 4.8 and then 5.6. With a radius of 0.11 it
// touches the board, which spans 4.99 to 5.01, at neither place, so the hit has to be found along
// the path between them.
TEST_F(PhysicsScene, FastBallStopsAtThinBoxInsteadOfPassingThrough) {
    wall({0, 1, 5}, {4, 4, 0.02f});
    Rigidbody* b = ball({0, 1, 0}, 0.5f);
    b->setUseGravity(false);
    b->setVelocity({0, 0, 40});  // 0.8 m per step against a 2 cm board
    auto* log = b->gameObject().addComponent<ContactLog>();
    engine.runFrames(30);
    EXPECT_LT(b->position().z, 5.0f);
    EXPECT_LT(b->velocity().z, -5.0f);  // bounced back, not stuck to the board
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "enter wall");
    EXPECT_NEAR(log->lastImpactSpeed, 40.0f, 0.5f);
    EXPECT_NEAR(log->lastNormal.z, -1.0f, 1e-3f);
}

TEST_F(PhysicsScene, FastBallMeetsAThinMeshNet) {
    GameObject* net = engine.createObject("net");
    MeshData quad;
    quad.positions = {{-3, 0, 5}, {3, 0, 5}, {3, 3, 5}, {-3, 3, 5}};
    // Both triangles have their right-hand normal along +z while the ball comes from -z, so the
    // net must also stop what meets its back.
    quad.indices = {0, 1, 2, 0, 2, 3};
    net->addComponent<MeshCollider>()->setMesh(quad);
    Rigidbody* b = ball({0, 1, 0});
    b->setUseGravity(false);
    b->setVelocity({0, 0, 40});
    engine.runFrames(30);
    EXPECT_LT(b->position().z, 5.0f);
}

// The handler runs in the middle of contact handling, and the velocity it writes must outlive the
// solver's own answer. The ball lands after about 0.43 s and its jump lasts about 1.2 s, so the
// 1.5 s of the loop end before a second landing.
TEST_F(PhysicsScene, ContactsBeginStayAndEndInOrderAndEnterMayRewriteTheBounce) {
    Rigidbody* b = ball({0, 1, 0}, 0.0f);
    auto* log = b->gameObject().addComponent<ContactLog>();
    auto* groundLog = ground->addComponent<ContactLog>();
    log->onEnter = [&](Collision& c) {
        EXPECT_EQ(c.collider->gameObject().layer(), kGroundLayer);
        // The ground has a collider but no Rigidbody, hence the null.
        EXPECT_EQ(c.rigidbody, nullptr);
        b->setVelocity({0, 6, 0});  // the handler makes a dead ball jump
    };
    float peak = 0.0f;
    for (int i = 0; i < 90; ++i) {
        engine.step();
        if (!log->events.empty()) peak = std::max(peak, b->position().y);
    }
    EXPECT_GT(peak, 1.5f);  // 6 m/s up reaches about 1.8 m above the ground
    ASSERT_GE(log->events.size(), 3u);
    EXPECT_EQ(log->events[0], "enter ground");
    EXPECT_EQ(log->events[1], "stay ground");
    EXPECT_EQ(log->events[2], "exit ground");
    EXPECT_EQ(groundLog->events[0], "enter ball");
}

// The foot's centre starts at 1 - 0.8 = 0.2 with radius 0.2, so it touches the ground at once and
// the figure should stay at 1. Only the figure has a body, yet both objects must hear of the
// contact.
TEST_F(PhysicsScene, CollisionNoticesReachTheBodyOfChildColliders) {
    GameObject* figure = engine.createObject("figure");
    figure->transform().setPosition({0, 1, 0});
    GameObject* foot = engine.createObject("foot", figure);
    foot->transform().setLocalPosition({0, -0.8f, 0});
    foot->addComponent<SphereCollider>()->setRadius(0.2f);
    figure->addComponent<Rigidbody>();
    auto* rootLog = figure->addComponent<ContactLog>();
    auto* footLog = foot->addComponent<ContactLog>();
    engine.runFrames(40);
    EXPECT_EQ(rootLog->events.front(), "enter ground");
    EXPECT_EQ(footLog->events.front(), "enter ground");
    EXPECT_NEAR(figure->transform().position().y, 1.0f, 0.03f);  // resting on its foot
}

// The goal spans z = 2.5 to 3.5. At 5 m/s the ball moves 0.1 m per step, enough steps inside for a
// stay, and 2 s carry it well out the far side.
TEST_F(PhysicsScene, TriggersReportEnterStayAndExit) {
    GameObject* goal = wall({0, 1, 3}, {2, 2, 1}, true);
    goal->setName("goal");
    auto* goalLog = goal->addComponent<ContactLog>();
    Rigidbody* b = ball({0, 1, 0});
    b->setUseGravity(false);
    b->setVelocity({0, 0, 5});
    auto* log = b->gameObject().addComponent<ContactLog>();
    engine.runFrames(120);
    EXPECT_EQ(log->events, (std::vector<std::string>{"tenter goal", "tstay goal", "texit goal"}));
    EXPECT_EQ(goalLog->events.front(), "tenter ball");
    EXPECT_GT(b->position().z, 4.0f);  // a trigger stops nothing
}

TEST_F(PhysicsScene, LayersKeptApartDoNotCollide) {
    engine.physics().ignoreLayerCollision(kGroundLayer, 9);
    Rigidbody* b = ball({0, 1, 0});
    // Set after the collider exists, so the layer filter has to follow a later change.
    b->gameObject().setLayer(9);
    engine.runFrames(60);
    EXPECT_LT(b->position().y, -1.0f);
}

// The ball settles on the ground within the first 20 frames. The log reads the other object's name
// on exit, so the destroyed ground must still be readable when that notice arrives.
TEST_F(PhysicsScene, DestroyingAnObjectMidContactEndsItCleanly) {
    Rigidbody* b = ball({0, 0.2f, 0});
    auto* log = b->gameObject().addComponent<ContactLog>();
    GameObject* crate = wall({0.5f, 0.3f, 0}, {0.6f, 0.6f, 0.6f});
    crate->setName("crate");
    crate->addComponent<Rigidbody>();
    engine.runFrames(20);
    engine.destroy(crate);
    engine.destroy(ground);
    engine.runFrames(40);
    EXPECT_NE(std::find(log->events.begin(), log->events.end(), "exit ground"), log->events.end());
    EXPECT_LT(b->position().y, -0.5f);  // nothing left to stand on
}

// No frame is run first, so queries must see colliders as soon as they are made. The trigger's
// near face is at z = 4.5 and the board's at 8 - 0.1 = 7.9; a reach of 5 therefore meets only the
// trigger.
TEST_F(PhysicsScene, RaycastsFilterByLayerAndMayHitTriggers) {
    GameObject* danger = wall({0, 0.5f, 5}, {2, 1, 1}, true);
    GameObject* board = wall({0, 0.5f, 8}, {2, 1, 0.2f});
    board->setLayer(10);
    PhysicsWorld& physics = engine.physics();
    glm::vec3 from{0, 0.5f, 0};
    glm::vec3 along{0, 0, 1};
    auto solid = physics.raycast(from, along, 100, kAllLayers, TriggerQuery::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(&solid->collider->gameObject(), board);
    EXPECT_NEAR(solid->distance, 7.9f, 1e-3f);
    EXPECT_NEAR(solid->normal.z, -1.0f, 1e-4f);
    auto any = physics.raycast(from, along, 100, kAllLayers, TriggerQuery::Collide);
    ASSERT_TRUE(any);
    EXPECT_EQ(&any->collider->gameObject(), danger);
    EXPECT_FALSE(physics.raycast(from, along, 100, ~layerBit(10), TriggerQuery::Ignore));
    EXPECT_FALSE(physics.raycast(from, along, 5.0f, kAllLayers, TriggerQuery::Ignore));
    auto all = physics.raycastAll(from, along, 100, kAllLayers, TriggerQuery::Collide);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
    auto down = physics.raycast({0, 10, 20}, {0, -1, 0}, 100, layerBit(kGroundLayer));
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 0.0f, 1e-4f);
    // A zero vector has no direction, so the answer must be no hit.
    EXPECT_FALSE(physics.raycast(from, glm::vec3(0.0f)));
}

// The post's nearest side is 0.35 m off the line. A sphere of 0.5 touches its edge sqrt(0.25 -
// 0.1225) = 0.36 m before z = 4.95, at a distance of about 4.59; the overlap of radius 0.2 falls
// short of it.
TEST_F(PhysicsScene, SphereCastAndOverlapFindWhatARayMisses) {
    GameObject* post = wall({0.4f, 1, 5}, {0.1f, 2, 0.1f});
    PhysicsWorld& physics = engine.physics();
    EXPECT_FALSE(physics.raycast({0, 1, 0}, {0, 0, 1}, 10));
    auto sweep = physics.sphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(&sweep->collider->gameObject(), post);
    EXPECT_GT(sweep->distance, 4.4f);
    EXPECT_LT(sweep->distance, 4.95f);
    EXPECT_FALSE(physics.sphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 10, ~layerBit(0)));
    auto near = physics.overlapSphere({0, 1, 5}, 0.5f, ~layerBit(kGroundLayer));
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(&near[0]->gameObject(), post);
    EXPECT_EQ(physics.overlapSphere({0, 1, 5}, 0.2f).size(), 0u);
}

TEST_F(PhysicsScene, VelocityWrittenBeforeLeavingKinematicSurvives) {
    Rigidbody* b = ball({0, 1, 0});
    b->setIsKinematic(true);
    engine.runFrames(10);
    EXPECT_NEAR(b->position().y, 1.0f, 1e-6f);  // a kinematic body ignores gravity
    b->transform().setPosition({0, 1.5f, 0});   // carried by the game
    // Lets physics take over the moved transform before the body becomes dynamic.
    engine.runFrames(2);
    b->setVelocity({0, 0, 10});
    b->setIsKinematic(false);
    engine.runFrames(3);  // at least two physics steps
    EXPECT_GT(b->velocity().z, 9.9f);
    EXPECT_GT(b->position().z, 0.15f);
    // Three frames hold two or three steps; three of them drop the ball by about 0.024 m, within
    // the tolerance.
    EXPECT_NEAR(b->position().y, 1.5f, 0.03f);  // has begun to fall
}

TEST_F(PhysicsScene, ConstraintsAndCapsHold) {
    Rigidbody* b = ball({0, 3, 0});
    b->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    b->setVelocity({1, 5, 0});
    b->addTorque({0, 100, 0}, ForceMode::VelocityChange);
    engine.runFrames(30);
    EXPECT_NEAR(b->position().y, 3.0f, 1e-5f);
    EXPECT_GT(b->position().x, 0.4f);
    // Exactly zero: a frozen axis must take no part of the 100 rad/s, not merely lose it quickly.
    EXPECT_EQ(glm::length(b->angularVelocity()), 0.0f);
    Rigidbody* spinner = ball({5, 3, 0});
    spinner->setUseGravity(false);
    spinner->setMaxAngularVelocity(50);
    spinner->setAngularVelocity({0, 200, 0});
    engine.runFrames(2);
    EXPECT_NEAR(glm::length(spinner->angularVelocity()), 50.0f, 1e-3f);
    spinner->addForce({0, 0, 0.43f}, ForceMode::Impulse);
    // An impulse of 0.43 on a mass of 0.43 gives 1 m/s, readable at once without a step.
    EXPECT_NEAR(spinner->velocity().z, 1.0f, 1e-5f);
}

// Runs a small pile-up and returns every position, to compare runs bit for bit.
std::vector<glm::vec3> runPileUp() {
    // Built anew in each call, so that anything carried over between engines would show as a
    // difference.
    Engine engine;
    GameObject* ground = engine.createObject("ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({50, 1, 50});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        GameObject* o = engine.createObject("b");
        // Small offsets and growing tilts make the boxes topple against each other, so a change in
        // contact order would spread into the final positions.
        o->transform().setPosition({0.05f * i, 0.5f + 0.6f * i, 0.03f * i});
        o->transform().setEulerAngles({10.0f * i, 7.0f * i, 0});
        o->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
        bodies.push_back(o->addComponent<Rigidbody>());
    }
    bodies[0]->setVelocity({3, 0, 2});
    engine.runFrames(180);
    std::vector<glm::vec3> out;
    for (Rigidbody* b : bodies) out.push_back(b->position());
    return out;
}

TEST(PhysicsDeterminism, IdenticalRunsGiveIdenticalBits) {
    auto a = runPileUp();
    auto b = runPileUp();
    ASSERT_EQ(a.size(), b.size());
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would count as different.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)), 0);
}

}  // namespace
}  // namespace brv
