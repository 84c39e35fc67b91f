/*
 * Checks when a delayed call runs and what becomes of the object that carries it. A positive delay
 * puts the action on an object named "DelayCall" in the current scene, which is why the tests look
 * that name up to see whether anything is left. Delays that are not positive run the action inside
 * call() itself. Time is game time, so the time scale holds calls back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.hpp"
#include "framework/time/DelayCall.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

struct DelayCallTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.defineScene("A", [](Engine&) {});
        engine.defineScene("B", [](Engine&) {});
        engine.loadScene("A");
        // The step lets the load of A finish, so the calls made by the tests belong to a settled
        // scene.
        engine.step();
    }
};

TEST_F(DelayCallTest, ZeroNegativeAndNanDelaysRunAtOnceWithTheParameter) {
    std::vector<int> got;
    auto record = [&](const std::any& p) { got.push_back(std::any_cast<int>(p)); };
    DelayCall::call(record, 0.0f, 1);
    DelayCall::call(record, -2.0f, 2);
    // NaN makes every ordered comparison false, so a plain "delay <= 0" test would not catch it.
    DelayCall::call(record, std::nanf(""), 3);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine.find("DelayCall"), nullptr);
}

TEST_F(DelayCallTest, FiresInTheFirstFrameAtLeastTheDelayLaterAndCleansUp) {
    double scheduledAt = engine.clock().time;
    double firedAt = -1;
    double previousFrame = -1;
    DelayCall::call([&] { firedAt = engine.clock().time; }, 1.0f);
    // The bound of 120 steps ends the loop even if the call never fires; the assertion after it
    // then reports the failure.
    for (int i = 0; i < 120 && firedAt < 0; ++i) {
        // Taken before the step, this ends up as the time of the last frame in which the call had
        // not fired.
        previousFrame = engine.clock().time;
        engine.step();
    }
    ASSERT_GE(firedAt, 0.0);
    EXPECT_GE(firedAt - scheduledAt, 1.0);
    EXPECT_LT(previousFrame - scheduledAt, 1.0) << "not a frame late";
    EXPECT_EQ(engine.find("DelayCall"), nullptr) << "the holder object is gone after the frame";
}

TEST_F(DelayCallTest, WaitsWhileTheTimeScaleIsZero) {
    int runs = 0;
    DelayCall::call([&] { ++runs; }, 0.5f);
    engine.setTimeScale(0.0f);
    engine.runFor(3.0f);
    EXPECT_EQ(runs, 0);
    engine.setTimeScale(1.0f);
    engine.runFor(0.6f);
    EXPECT_EQ(runs, 1);
    engine.runFor(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayCallTest, OutlivesTheSchedulerButNotASceneLoad) {
    GameObject* screen = engine.createObject("screen");
    int kept = 0, dropped = 0;
    DelayCall::call([&] { ++kept; }, 0.2f);
    engine.destroy(screen);
    engine.runFor(0.5f);
    EXPECT_EQ(kept, 1) << "the call lives on its own object";

    DelayCall::call([&] { ++dropped; }, 0.5f);
    engine.loadScene("B");
    // Runs past the 0.5 delay, so a call that survived the load would have fired by now.
    engine.runFor(1.0f);
    EXPECT_EQ(dropped, 0) << "pending calls go with their scene";
}

TEST_F(DelayCallTest, NullActionIsAcceptedWhenDelayedAndAnErrorWhenImmediate) {
    DelayCall::call(DelayCall::Action{}, 0.1f);
    engine.runFor(0.5f);
    EXPECT_EQ(engine.find("DelayCall"), nullptr);
    test::LogCapture log;
    DelayCall::call(DelayCall::Action{}, 0.0f);
    EXPECT_TRUE(log.hasError("no action"));
}

}  // namespace
}  // namespace brv
