/*
 * Pins the engine's life cycle and timing: when component hooks run, when destruction and scene
 * loads take effect, and how fixed steps, routines and tweens follow the game clock. Each test
 * builds its own engine and moves time by hand with step() or runFor(), so nothing depends on real
 * time. Results are gathered in locals that components, routines or tween callbacks write to by
 * pointer or reference.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/routine/RoutineRunner.hpp"
#include "engine/tween/Tweens.hpp"

namespace brv {
namespace {

// Writes one word per hook to a list it does not own. The list must outlive the component, since
// onDestroy writes to it as well.
struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void awake() override { log->push_back("awake"); }
    void onEnable() override { log->push_back("enable"); }
    void start() override { log->push_back("start"); }
    void update() override { log->push_back("update"); }
    void lateUpdate() override { log->push_back("late"); }
    void onDisable() override { log->push_back("disable"); }
    void onDestroy() override { log->push_back("destroy"); }
};

TEST(Engine, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    std::vector<std::string> log;  // outlives the engine, which reports destruction to it
    Engine engine;
    GameObject* o = engine.createObject("a");
    o->addComponent<Recorder>(&log);
    // awake and enable run inside addComponent, before any frame. start comes with the first step
    // and is not repeated in the second.
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "late", "update",
                                             "late"}));
}

TEST(Engine, DestructionTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
    std::vector<std::string> log;  // outlives the engine, which reports destruction to it
    Engine engine;
    GameObject* o = engine.createObject("a");
    GameObject* child = engine.createObject("b", o);
    // The handle watches the child while only the parent is destroyed, so the test also shows that
    // children go with their parent.
    Handle<GameObject> h(child);
    child->addComponent<Recorder>(&log);
    engine.destroy(o);
    EXPECT_TRUE(h);
    engine.step();
    EXPECT_FALSE(h);
    EXPECT_EQ(log.back(), "destroy");
}

TEST(Engine, InactiveObjectsWakeWhenActivated) {
    std::vector<std::string> log;  // outlives the engine, which reports destruction to it
    Engine engine;
    GameObject* o = engine.createObject("a");
    // The object is switched off before the component is added; otherwise awake would run at once.
    o->setActive(false);
    o->addComponent<Recorder>(&log);
    EXPECT_TRUE(log.empty());
    o->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
}

TEST(Engine, SlashPathsAndMessages) {
    Engine engine;
    GameObject* root = engine.createObject("Root");
    GameObject* panel = engine.createObject("Panel", root);
    // The inner call makes "btns" first, giving Root/Panel/btns/okBtn. Lookups start below the
    // object they are called on, so the path leaves out "Root".
    GameObject* ok = engine.createObject("okBtn", engine.createObject("btns", panel));
    EXPECT_EQ(root->find("Panel/btns/okBtn"), ok);
    EXPECT_EQ(root->find("Panel/none"), nullptr);

    struct Receiver : Component {
        int got = 0;
        void awake() override {
            // any_cast throws if the argument is not exactly an int. The handler is registered in
            // awake, which runs inside addComponent, so a message sent right afterwards finds it.
            onMessage("onChooseLang", [this](const std::any& a) { got = std::any_cast<int>(a); });
        }
    };
    auto* r = root->addComponent<Receiver>();
    // The message climbs from okBtn through btns and Panel to the receiver on Root. The result
    // tells whether anyone handled it.
    EXPECT_TRUE(ok->sendMessageUpwards("onChooseLang", 3));
    EXPECT_EQ(r->got, 3);
    EXPECT_FALSE(ok->sendMessage("unknown"));
}

TEST(Engine, SceneLoadKeepsPersistentObjects) {
    int built = 0;
    Engine engine;
    engine.defineScene("StartScene", [&](Engine& e) {
        ++built;
        e.createObject("inScene");
    });
    engine.loadScene("StartScene");
    engine.step();
    GameObject* keep = engine.createObject("keep");
    keep->dontDestroyOnLoad();
    // The reloaded scene makes an object of the same name, so finding it by name proves nothing
    // about the old one. The handle shows that the first one is gone.
    Handle<GameObject> old(engine.find("inScene"));
    engine.loadScene("StartScene");
    engine.step();
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(old);
    EXPECT_NE(engine.find("keep"), nullptr);
    EXPECT_NE(engine.find("inScene"), nullptr);
    EXPECT_EQ(engine.activeScene(), "StartScene");
}

TEST(Engine, FixedStepsFollowGameTime) {
    Engine engine;
    struct Counter : Component {
        int fixed = 0;
        void fixedUpdate() override { ++fixed; }
    };
    auto* c = engine.createObject("c")->addComponent<Counter>();
    engine.runFor(1.0f);
    // Fifty steps per game second means one every 0.02 s. Frames do not line up with that, so the
    // count may be off by one.
    EXPECT_NEAR(c->fixed, 50, 1);
    // At scale 0 frames still run but game time stands still, so no fixed step comes due.
    engine.setTimeScale(0.0f);
    int before = c->fixed;
    engine.runFor(1.0f);
    EXPECT_EQ(c->fixed, before);
}

Routine waitThenMark(bool* mark, float s) {
    co_await seconds(s);
    *mark = true;
}

Routine nested(std::vector<int>* out) {
    out->push_back(1);
    co_await nextFrame();
    out->push_back(2);
    // The lambda takes the list as a parameter instead of capturing it: a coroutine copies its
    // parameters into its own frame, but not the captures of its lambda.
    co_await [](std::vector<int>* o) -> Routine {
        o->push_back(3);
        co_await seconds(0.1f);
        o->push_back(4);
    }(out);
    out->push_back(5);
}

TEST(Routines, FirstStepRunsAtOnceAndWaitsUseTheGameClock) {
    Engine engine;
    auto* c = engine.createObject("c")->addComponent<Component>();
    std::vector<int> out;
    c->startRoutine(nested(&out));
    EXPECT_EQ(out, (std::vector<int>{1}));
    engine.step();
    // One step resumes the outer routine, which adds 2, and the inner one runs at once up to its
    // wait, adding 3. When the 0.1 s are over, 4 and 5 follow.
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    engine.runFor(0.2f);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5}));

    bool mark = false;
    c->startRoutine(waitThenMark(&mark, 1.0f));
    engine.setTimeScale(0.0f);
    // Two seconds of frames would outlast the wait of one second, but on a stopped clock none of
    // it is used up.
    engine.runFor(2.0f);
    EXPECT_FALSE(mark);
    engine.setTimeScale(1.0f);
    // The extra 0.05 s leaves room for the wait to end on a frame boundary.
    engine.runFor(1.05f);
    EXPECT_TRUE(mark);
}

TEST(Routines, DieWithTheirOwner) {
    Engine engine;
    GameObject* o = engine.createObject("c");
    auto* c = o->addComponent<Component>();
    bool mark = false;
    c->startRoutine(waitThenMark(&mark, 0.1f));
    engine.destroy(o);
    engine.runFor(0.5f);
    EXPECT_FALSE(mark);
    // The runner must also drop the routine, not merely leave it waiting for ever.
    EXPECT_EQ(engine.routines().running(), 0u);
}

TEST(Tweens, MoveOnTheGameClockWithDelayAndComplete) {
    Engine engine;
    auto* c = engine.createObject("c")->addComponent<Component>();
    float v = 0.0f;
    bool done = false;
    // The delay of 0.5 and the duration of 1 end the tween at 1.5 s. It stands near 0 at 0.5 s,
    // halfway at 1.0 s and exactly at 10 by 1.6 s. It moves 10 units a second, so the tolerances
    // allow for a frame or two.
    tweenFromTo<float>(c, 0.0f, 10.0f, 1.0f, [&](float x) { v = x; }).delay(0.5f).onComplete([&] {
        done = true;
    });
    engine.runFor(0.5f);
    EXPECT_NEAR(v, 0.0f, 0.2f);
    engine.runFor(0.5f);
    EXPECT_NEAR(v, 5.0f, 0.3f);
    engine.runFor(0.6f);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_TRUE(done);
}

TEST(Tweens, KillByTargetAndDeathOfTheTarget) {
    Engine engine;
    GameObject* o = engine.createObject("c");
    auto* c = o->addComponent<Component>();
    float v = 0;
    tweenFromTo<float>(c, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
    // With true, the tween jumps to its end value before it goes, and the call returns how many
    // tweens were killed.
    EXPECT_EQ(engine.tweens().killTarget(c, true), 1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    int calls = 0;
    tweenFromTo<float>(c, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    engine.destroy(o);
    engine.runFor(0.5f);
    // The target lives until the end of the frame, so one last update may still reach the
    // callback.
    EXPECT_LE(calls, 1);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

}  // namespace
}  // namespace brv
