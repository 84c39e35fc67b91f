/*
 * Checks when the trail behind a super shot is shown, and which replay events it records. In play,
 * the shot turns the trail on and a hit on the goal frame turns it off; in a replay, a flag on the
 * effect decides instead. The Trail helper hangs the effect under the ball and collects the ball's
 * events, so each test can compare what is seen with what is recorded.
 */
#include <gtest/gtest.h>

#include "KickField.hpp"
#include "kick/ball/BallSuperPowerEffect.hpp"

namespace brv::test {
namespace {

struct Trail {
    BallSuperPowerEffect* effect;
    GameObject* particle;
    std::vector<int> events;
    explicit Trail(KickField& f) {
        GameObject* holder = f.engine.createObject("superPower", f.ballObject);
        particle = f.engine.createObject("particle", holder);
        effect = holder->addComponent<BallSuperPowerEffect>();
        effect->particle = particle;
        // The listener keeps this Trail's address, so a Trail must not be copied or moved while
        // the ball sends events. Sounds are left out because kicks and hits may add them between
        // the events compared here.
        f.ball->replayEvent.connect([this](const BallReplayEvent& e) {
            if (e.type != BallReplayEvent::kSound) events.push_back(e.type);
        });
        f.engine.step();
    }
};

TEST(SuperPowerTrail, RunsFromTheSuperShotUntilItHitsSomething) {
    KickField f;
    Trail trail(f);
    // Without the shoes it is off outside replays; switched back on, its rules show.
    EXPECT_FALSE(trail.effect->gameObject().activeSelf());
    trail.effect->gameObject().setActive(true);
    // Set before the kick, because the shot reads it when it computes its force.
    f.session->superPower = true;
    f.kick(f.aimAt({3.9f, 1.5f, 50.5f}), 1.25f, {0, -0.15f});  // at the right post
    f.engine.step();
    EXPECT_TRUE(trail.effect->showing());
    EXPECT_TRUE(trail.particle->activeSelf());
    ASSERT_TRUE(f.runUntil([&] { return f.session->hitDoor; }, 2.0f));
    f.engine.step();
    EXPECT_FALSE(trail.effect->showing());
    EXPECT_FALSE(trail.particle->activeSelf());
    // The exact list proves that each change is recorded once and not again on every frame.
    EXPECT_EQ(trail.events,
              (std::vector<int>{BallReplayEvent::kSuperPowerOn, BallReplayEvent::kSuperPowerOff}));
}

TEST(SuperPowerTrail, InAReplayFollowsThePlayback) {
    // The mode is static and is set before anything is built, so the effect already finds a replay
    // in its first step.
    GameSession::mode = GameMode::REPLAY;
    KickField f;
    Trail trail(f);
    EXPECT_TRUE(trail.effect->gameObject().activeSelf());
    trail.effect->isSuperPowerOnInReplay = true;
    f.engine.step();
    EXPECT_TRUE(trail.particle->activeSelf());
    trail.effect->isSuperPowerOnInReplay = false;
    f.engine.step();
    EXPECT_FALSE(trail.particle->activeSelf());
    EXPECT_TRUE(trail.events.empty()) << "a replay records nothing";
}

}  // namespace
}  // namespace brv::test
