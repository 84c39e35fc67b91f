/*
 * Drives small state components through engine frames to pin down how one AI state hands a figure
 * to the next with setAI. The states append to g_calls when their hooks run, and the first test
 * reads that list to see which state acted in a frame, clearing it first because it outlives the
 * tests. A replaced state stays attached until its frame ends, so checks are made both before and
 * after engine.step(). Later tests ask the same of pending delays, ball handlers and check chains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../figure/FigureScene.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

std::vector<std::string> g_calls;

struct Second : BaseAI {
    int given = 0;
    // Starts at -1 so that a start() that never ran (-1) differs from one that ran before given
    // was set (0).
    int seenAtStart = -1;
    void start() override { seenAtStart = given; }
    void onUpdate() override { g_calls.push_back("second update"); }
    SimpleAni* ani() const { return _ani; }
};

// Hands over in its first update, then tries to act again in the same frame.
struct First : BaseAI {
    int mine = 5;
    int mineAfter = 0;
    Second* next = nullptr;
    void onUpdate() override {
        g_calls.push_back("first update");
        if (next) return;
        next = setAI<Second>();
        next->given = 42;
        mineAfter = mine;  // still readable: the old state lives to the end of the frame
    }
    // Runs later in the frame than the hand-over, so an entry from here would show the replaced
    // state still acting.
    void onLateUpdate() override { g_calls.push_back("first late"); }
    void onFixedUpdate() override { g_calls.push_back("first fixed"); }
};

using BaseAITest = FigureScene;

TEST_F(BaseAITest, AStateReplacedThroughSetAIActsNoMoreAndItsSuccessorSeesItsFields) {
    g_calls.clear();
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    auto* first = f->addComponent<First>();
    EXPECT_EQ(first->replaced(), false);
    engine.step();
    // The physics steps of the first frame ran before the update that handed over.
    std::erase(g_calls, "first fixed");
    EXPECT_EQ(g_calls, std::vector<std::string>{"first update"});
    EXPECT_EQ(f->getComponent<First>(), nullptr);  // gone at the end of that frame
    Second* second = f->getComponent<Second>();
    ASSERT_NE(second, nullptr);
    g_calls.clear();
    engine.step();
    EXPECT_EQ(g_calls, std::vector<std::string>{"second update"});
    EXPECT_EQ(second->seenAtStart, 42);
    EXPECT_NE(second->ani(), nullptr);
}

TEST_F(BaseAITest, ASecondHandOverIsRefusedAndAnswersTheFirstSuccessor) {
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    auto* first = f->addComponent<First>();
    Second* a = first->setAI<Second>();
    // Capture begins after the first hand-over, so the logged error must come from the second.
    LogCapture log;
    Second* b = first->setAI<Second>();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(log.hasError("handed over twice"));
    engine.step();
    EXPECT_EQ(f->getComponents<Second>().size(), 1u);
}

TEST_F(BaseAITest, DelaysCountOnlyPlayTimeAndDieWithTheirState) {
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    auto* state = f->addComponent<Second>();
    engine.step();
    int now = 0, later = 0, dropped = 0;
    session->shooted = false;
    state->delayTo([&] { ++now; }, 0.0f);
    EXPECT_EQ(now, 1);  // inside the call, though the shot is not in play
    state->delayTo([&] { ++later; }, 1.0f);
    state->delayTo(nullptr, 0.5f);  // counts and ends
    // Two seconds would outlast both pending delays, yet neither counts down while shooted is
    // false.
    engine.runFor(2.0f);
    EXPECT_EQ(later, 0);
    session->shooted = true;
    engine.runFor(0.9f);
    EXPECT_EQ(later, 0);
    // 0.9 + 0.15 = 1.05 s of play passes the 1 s delay; the 2 s spent before the shot add nothing.
    engine.runFor(0.15f);
    EXPECT_EQ(later, 1);
    engine.setTimeScale(0.0f);  // a paused game passes no play time
    state->delayTo([&] { ++dropped; }, 0.2f);
    engine.runFor(1.0f);
    EXPECT_EQ(dropped, 0);
    engine.setTimeScale(1.0f);
    state->setAI<Second>();
    // Time runs again for longer than the 0.2 s delay, so it is the end of the state that keeps
    // dropped at 0.
    engine.runFor(0.5f);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(BaseAITest, BallHandlersFallSilentOnHandOverAndGoWithTheState) {
    struct Listener : BaseAI {
        int hits = 0, stays = 0;
        void awake() override {
            BaseAI::awake();
            listenToBall([this](BallTrigger&, TouchPoint) { ++hits; },
                         [this](BallTrigger&, TouchPoint) { ++stays; });
        }
    };
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    auto* listener = f->addComponent<Listener>();
    BallTrigger* zone = f->getComponentInChildren<BallTrigger>();
    zone->onHitBallHandler.dispatch(*zone, TouchPoint::LOW);
    zone->onHitBallStayHandler.dispatch(*zone, TouchPoint::LOW);
    EXPECT_EQ(listener->hits, 1);
    EXPECT_EQ(listener->stays, 1);
    listener->setAI<Second>();
    // No frame has passed since the hand-over, so the listener still exists and hits can be read;
    // its handler must already be silent.
    zone->onHitBallHandler.dispatch(*zone, TouchPoint::LOW);
    EXPECT_EQ(listener->hits, 1);
    engine.step();
    EXPECT_EQ(zone->onHitBallHandler.size(), 0u);
    EXPECT_EQ(zone->onHitBallStayHandler.size(), 0u);
}

TEST_F(BaseAITest, AChainStopsAtTheFirstCheckThatActsOrHandsOver) {
    struct Chain : BaseAI {
        using BaseAI::runChecks;
        std::vector<int> ran;
        bool act(int i, bool acts) {
            ran.push_back(i);
            return acts;
        }
        // Returns false although it hands over, so a true from runChecks can come only from the
        // hand-over. Had the chain gone on, the next check would have left a 3 in ran.
        bool hand() {
            ran.push_back(9);
            setAI<Second>();
            return false;
        }
    };
    GameObject* f = KickFigure::player({"mate", true, false, 1});
    auto* c = f->addComponent<Chain>();
    EXPECT_TRUE(c->runChecks({[&] { return c->act(1, false); }, [&] { return c->act(2, true); },
                              [&] { return c->act(3, true); }}));
    EXPECT_EQ(c->ran, (std::vector<int>{1, 2}));
    c->ran.clear();
    EXPECT_TRUE(c->runChecks({[&] { return c->hand(); }, [&] { return c->act(3, true); }}));
    EXPECT_EQ(c->ran, std::vector<int>{9});
}

}  // namespace
}  // namespace brv::test
