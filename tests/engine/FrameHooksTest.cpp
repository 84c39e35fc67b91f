// The per-frame hooks run on the components that override them, in the order the components
// were added, and follow switching on and off, destruction and late starts, also when these
// happen inside a hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace brv {
namespace {

using Log = std::vector<std::string>;

// Writes its name for each hook; an action can run inside its update.
struct Actor : Component {
    Actor(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void start() override { log->push_back(name + ".start"); }
    void update() override {
        log->push_back(name);
        if (action) action();
    }
    void lateUpdate() override { log->push_back(name + ".late"); }
    void fixedUpdate() override { log->push_back(name + ".fixed"); }

    Log* log;
    std::string name;
    std::function<void()> action;
};

// Overrides late update only, so it is seen in no other hook.
struct LateOnly : Component {
    explicit LateOnly(Log* log) : log(log) {}
    void lateUpdate() override { log->push_back("lateOnly"); }
    Log* log;
};

// One frame's hooks, physics steps left out (whether a frame has one depends on the clock).
Log frameOf(Engine& engine, Log& log) {
    log.clear();
    engine.step();
    Log out;
    for (const auto& line : log)
        if (!line.ends_with(".fixed")) out.push_back(line);
    return out;
}

// Updates only: which actors ran in the frame.
Log updatesOf(Engine& engine, Log& log) {
    Log out;
    for (const auto& line : frameOf(engine, log))
        if (line.find('.') == std::string::npos && line != "lateOnly") out.push_back(line);
    return out;
}

struct Stage : ::testing::Test {
    Log log;  // outlives the engine, which reports destruction
    Engine engine;
    Actor* add(const std::string& name, GameObject* on = nullptr) {
        GameObject* o = on ? on : engine.createObject(name);
        return o->addComponent<Actor>(&log, name);
    }
};

TEST_F(Stage, HooksRunInTheOrderComponentsWereAddedWhateverOrderTheyStartIn) {
    GameObject* sleeper = engine.createObject("sleeper");
    sleeper->setActive(false);
    add("first", sleeper);
    Actor* second = add("second");
    second->setEnabled(false);
    add("third");
    EXPECT_EQ(updatesOf(engine, log), (Log{"third"}));

    second->setEnabled(true);
    EXPECT_EQ(updatesOf(engine, log), (Log{"second", "third"}));
    sleeper->setActive(true);
    EXPECT_EQ(frameOf(engine, log), (Log{"first.start", "first", "second", "third", "first.late",
                                         "second.late", "third.late"}));
}

TEST_F(Stage, SwitchingOffAndOnInsideAHookTakesEffectInTheSamePass) {
    Actor* a = add("a");
    Actor* b = add("b");
    Actor* c = add("c");
    engine.step();
    a->action = [&] { c->setEnabled(false); };
    EXPECT_EQ(updatesOf(engine, log), (Log{"a", "b"}));
    a->action = [&] { c->setEnabled(true); };
    EXPECT_EQ(updatesOf(engine, log), (Log{"a", "b", "c"}));
    c->action = [&] { b->gameObject().setActive(false); };
    EXPECT_EQ(updatesOf(engine, log), (Log{"a", "b", "c"}));  // b ran before c turned it off
    EXPECT_EQ(updatesOf(engine, log), (Log{"a", "c"}));
    c->action = nullptr;
    b->gameObject().setActive(true);
    EXPECT_EQ(updatesOf(engine, log), (Log{"a", "b", "c"}));
}

TEST_F(Stage, DestructionInsideAHookWaitsForTheEndOfTheFrame) {
    Actor* a = add("a");
    Actor* b = add("b");
    add("c");
    engine.step();
    b->action = [&] {
        engine.destroy(a);
        engine.destroy(&b->gameObject());
    };
    EXPECT_EQ(updatesOf(engine, log), (Log{"a", "b", "c"}));
    EXPECT_EQ(updatesOf(engine, log), (Log{"c"}));
}

TEST_F(Stage, ComponentsAddedInsideAHookStartInTheNextFrame) {
    Actor* a = add("a");
    engine.step();
    bool added = false;
    a->action = [&] {
        if (!added) add("late", &a->gameObject());
        added = true;
    };
    EXPECT_EQ(frameOf(engine, log), (Log{"a", "a.late"}));
    EXPECT_EQ(frameOf(engine, log), (Log{"late.start", "a", "late", "a.late", "late.late"}));
}

TEST_F(Stage, AComponentRunsOnlyTheHooksItOverridesAndKeepsThemAfterALongRest) {
    add("a");
    GameObject* o = engine.createObject("o");
    o->addComponent<LateOnly>(&log);
    engine.step();
    log.clear();
    engine.runFor(0.05f);  // three frames, about two physics steps
    EXPECT_EQ(std::count(log.begin(), log.end(), "lateOnly"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.late"), 3);
    EXPECT_GE(std::count(log.begin(), log.end(), "a.fixed"), 2);

    o->setActive(false);
    engine.runFrames(5);
    o->setActive(true);
    log.clear();
    engine.step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "lateOnly"), 1);
}

}  // namespace
}  // namespace brv
