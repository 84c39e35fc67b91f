/*
 * Drives singletons and timed behaviours through an Engine that each test owns, and checks what
 * their hooks recorded. Service counts its hook calls in static fields, so the fixture zeroes
 * those counts before a test reads them. Instance() either finds a component in the current engine
 * or builds one under a shared root object, while marked classes must be placed and initialized by
 * hand. The timed tests step the clock by fixed frames, so the firing times can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "framework/behaviour/ZGSingleton.hpp"

namespace brv::fwtest {

// A singleton that records its hooks and what Instance gives while it is being created.
class Service : public ZGSingleton<Service> {
public:
    static inline int inits = 0;
    static inline int starts = 0;
    static inline int releases = 0;
    static inline bool instanceEmptyDuringInit = false;

protected:
    void Init() override {
        ++inits;
        // Instance() called from inside Init gives null, because the object being built is not
        // registered yet. Init code must use this instead.
        instanceEmptyDuringInit = Instance() == nullptr;
    }
    void OnStart() override { ++starts; }
    void OnReleaseResources() override {
        ++releases;
        // The base hook is called as well, so that the override adds the count without replacing
        // the base class's own release work.
        ZGSingleton<Service>::OnReleaseResources();
    }
};

// The second base marks the class as one that Instance() must not create. ManualChild adds no
// singleton base of its own, so its Instance() is the one of ZGSingleton<Manual>.
class Manual : public ZGSingleton<Manual>, public CustomInitializedAttribute {};
class ManualChild : public Manual {};

class Timed : public ZGScheduledBehaviour {
public:
    std::vector<double> firedAt;
    using ZGScheduledBehaviour::ScheduleUpdate;
    using ZGScheduledBehaviour::UnscheduleUpdate;

protected:
    void OnScheduledUpdate() override { firedAt.push_back(engine().clock().time); }
};

struct BehaviourTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        // The counters are static and outlive a test's engine, so without this reset a test would
        // start with the counts of the one before it.
        Service::inits = Service::starts = Service::releases = 0;
        engine.defineScene("Other", [](Engine&) {});
    }
    // Frames of 0.125 real seconds, exact in binary so due times compare without noise.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.125f);
    }
};

TEST_F(BehaviourTest, InstanceCreatesOneNamedObjectUnderThePersistentRoot) {
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Service::instanceEmptyDuringInit);
    EXPECT_EQ(first->gameObject().name(), "brv.fwtest.Service");
    GameObject* root = first->gameObject().parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Zentrik Games");
    EXPECT_TRUE(first->gameObject().persistent());
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::inits, 1);

    frames(1);
    EXPECT_EQ(Service::starts, 1);
    engine.loadScene("Other");
    frames(1);
    EXPECT_EQ(Service::Instance(), first) << "the singleton survives scene loads";
}

TEST_F(BehaviourTest, InstanceFindsOnePlacedInTheSceneAndTheRootByName) {
    GameObject* placedRoot = engine.createObject("Zentrik Games");
    GameObject* placed = engine.createObject("placed");
    Service* service = placed->addComponent<Service>();
    EXPECT_EQ(Service::inits, 1) << "a placed singleton goes through Init too";
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(ZGSingleton<>::GetRootObject(), placedRoot);
    EXPECT_FALSE(placedRoot->persistent()) << "a root found by name is not marked again";
}

TEST_F(BehaviourTest, DestroyedInstanceIsReplacedAndReleasesOnce) {
    Service* first = Service::Instance();
    engine.destroy(&first->gameObject());
    frames(1);
    EXPECT_EQ(Service::releases, 1);
    Service* second = Service::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Service::inits, 2);
    // The count of one shows two things: the destroyed object has left the root, and the second
    // instance was put under the same root.
    EXPECT_EQ(engine.find("Zentrik Games")->childCount(), 1u);
}

TEST_F(BehaviourTest, QuitSkipsTheReleaseHook) {
    Service::Instance();
    engine.quit();
    // Destroying the root takes the service below it along. The release hook would normally run
    // here, but quit() came first.
    engine.destroy(engine.find("Zentrik Games"));
    frames(1);
    EXPECT_EQ(Service::releases, 0);
}

TEST_F(BehaviourTest, MarkedClassIsNeverCreatedOnDemand) {
    EXPECT_EQ(Manual::Instance(), nullptr);
    EXPECT_EQ(ManualChild::Instance(), nullptr) << "the mark is inherited";
    // A refused Instance() call leaves nothing behind, not even the root object.
    EXPECT_EQ(engine.find("Zentrik Games"), nullptr);
    GameObject* holder = engine.createObject("manual");
    Manual* manual = holder->addComponent<Manual>();
    EXPECT_EQ(Manual::Instance(), nullptr) << "not known until Initialize";
    Manual::Initialize();
    EXPECT_EQ(Manual::Instance(), manual);
}

TEST_F(BehaviourTest, SingletonStateDoesNotLeakBetweenTests) {
    // Earlier tests created instances on their own engines; a fresh state has none.
    EXPECT_EQ(Manual::Instance(), nullptr);
    // The counts are reset by the fixture, but the instance itself must follow the engine: a
    // pointer kept from an earlier test would belong to a destroyed engine.
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->engine(), &engine);
}

TEST_F(BehaviourTest, TimedCallFiresAfterTheIntervalOnceOrRepeatedly) {
    frames(79);  // game time 9.875: the next frame is at 10.0
    auto* once = engine.createObject("once")->addComponent<Timed>();
    auto* repeat = engine.createObject("repeat")->addComponent<Timed>();
    once->ScheduleUpdate(0.5f, false);
    repeat->ScheduleUpdate(0.5f, true);
    // Sixteen frames run from 10.0 to 11.875. The repeating call fires at 10.625, is next due
    // strictly after 11.125 and so fires at 11.25.
    frames(16);
    ASSERT_EQ(once->firedAt.size(), 1u);
    // Stamped at the frame of 10.0, due strictly after 10.5.
    EXPECT_EQ(once->firedAt[0], 10.625);
    ASSERT_GE(repeat->firedAt.size(), 2u);
    EXPECT_EQ(repeat->firedAt[0], 10.625);
    EXPECT_EQ(repeat->firedAt[1], 11.25) << "the next period counts from the frame that fired";
}

TEST_F(BehaviourTest, TimedCallWaitsAtTimeScaleZeroAndStopsWhenUnscheduled) {
    auto* paused = engine.createObject("paused")->addComponent<Timed>();
    auto* cancelled = engine.createObject("cancelled")->addComponent<Timed>();
    paused->ScheduleUpdate(0.5f, false);
    cancelled->ScheduleUpdate(0.5f, false);
    engine.setTimeScale(0.0f);
    // This is 3.75 real seconds, well beyond the 0.5 interval, but game time does not advance.
    frames(30);
    cancelled->UnscheduleUpdate();
    EXPECT_TRUE(paused->firedAt.empty());
    engine.setTimeScale(1.0f);
    // Now 1.25 seconds of game time pass. The paused call fires once since it does not repeat, and
    // the unscheduled one stays silent.
    frames(10);
    EXPECT_EQ(paused->firedAt.size(), 1u);
    EXPECT_TRUE(cancelled->firedAt.empty());
}

}  // namespace brv::fwtest
