// The teammates' states in play: the wait while the kick pauses, the run to a dragged
// destination and its hand-over, the forward run, the kicker handing over after his shot, and
// figures that never stall or leave the numbers.

#include <gtest/gtest.h>

#include "../KickerField.hpp"
#include "TeammateField.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendPlayerMoveForwardAI.hpp"
#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/friend/FriendRunDestinationAI.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/friend/PlayerRunDestinationAIChecker.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {
namespace {

// These tests attach a state component to a figure, change the session's flags or the ball's
// place, step the engine and then look at which state is live. States replace one another as
// components, so the live one is looked up after the frames have run; one being replaced or
// destroyed no longer counts. The ball's spot is part of each set-up, because a near ball alone
// can end a run.
constexpr glm::vec3 kBallSpot{0.0f, KickPhysics::kBallRadius, 25.0f};
constexpr int kPassLevel = 7;  // the table's first pass level

TEST(TeammateFlow, PauseFreezesHimAndPlayGivesHisRunBack) {
    TeammateField f;
    GameObject* me = f.mate({-10.0f, 0.0f, 30.0f});
    f.place(kBallSpot);
    f.mainState(me);
    auto* rig = me->getComponent<Rigidbody>();
    // Set right before the pause, so this is the velocity the wait state has to store. The limits
    // of 2 m/s below leave room for what the main state does to it before the freeze.
    rig->setVelocity({3.0f, 0.0f, 0.0f});
    f.session->shooted = false;
    f.engine.runFrames(3);
    auto* wait = TeammateField::live<FriendPlayerWaitAI>(me);
    ASSERT_TRUE(wait);
    EXPECT_TRUE(rig->isKinematic());
    EXPECT_GT(wait->lastVel.x, 2.0f) << "the run he was on";
    const glm::vec3 frozenAt = me->transform().position();
    f.engine.runFrames(30);
    EXPECT_LT(glm::distance(me->transform().position(), frozenAt), 1e-4f);
    f.session->shooted = true;
    // A single frame, so that the speed checked is the one given back and not one the main state
    // has built up since.
    f.engine.runFrames(1);
    EXPECT_TRUE(TeammateField::live<FriendPlayerAI>(me));
    EXPECT_FALSE(rig->isKinematic());
    EXPECT_GT(rig->velocity().x, 2.0f) << "runs on as before the pause";
}

TEST(TeammateFlow, LostAttemptSaddensHim) {
    TeammateField f;
    GameObject* me = f.mate({-10.0f, 0.0f, 30.0f});
    f.mainState(me);
    f.session->setIsLose(true);
    f.engine.runFrames(2);
    EXPECT_TRUE(TeammateField::live<FriendPlayerSadAI>(me));
}

// The body's own pose of disappointment stands instead about one time in four; a let-down
// teammate always hangs his head, and the last toucher shows the missed goal.
TEST(TeammateFlow, ASadTeammateAlwaysShowsItAndTheLastToucherMissedTheGoal) {
    // If a random pose could still replace the sad one in a quarter of cases, twelve rounds would
    // all miss it with a chance of only 0.75^12, about 3%.
    for (unsigned round = 1; round <= 12; ++round) {
        TeammateField f;
        // Seeded after the field is built, so draws made while it is set up cannot shift the
        // round's sequence.
        Random::seed(round);
        GameObject* mate = f.mate({-10.0f, 0.0f, 30.0f});
        GameObject* toucher = f.mate({10.0f, 0.0f, 30.0f});
        // Must stand before sad() is called, since it is what sets the toucher's clip apart from
        // the mate's.
        f.session->lastHitBallPlayer = toucher;
        for (GameObject* m : {mate, toucher}) m->addComponent<FriendPlayerSadAI>()->sad();
        f.engine.runFrames(1);
        const auto clip = [](GameObject* m) {
            return m->find("body")->getComponent<SimpleAni>()->currentAniName();
        };
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: any clip whose name begins so passes, and any other gives npos.
        EXPECT_EQ(clip(mate).rfind("disapoint", 0), 0u) << clip(mate) << ", round " << round;
        EXPECT_EQ(clip(toucher), "nogoal");
    }
}

// Runs frames until the figure has no state of class T any more, or the seconds pass.
template <class T>
bool runWhile(TeammateField& f, GameObject* figure, float seconds) {
    return f.runUntil([&] { return !TeammateField::live<T>(figure); }, seconds);
}

TEST(TeammateFlow, DraggedDestinationIsRunToThenHandedBack) {
    TeammateField f;
    // About 20.9 m from him; a ball close by would end the run before he arrives.
    f.place({0.0f, KickPhysics::kBallRadius, 10.0f});  // far from his run
    GameObject* me = f.mate({-6.0f, 0.0f, 30.0f});
    f.mainState(me);
    const glm::vec3 dest{-12.0f, 0.0f, 38.0f};
    me->addComponent<PlayerRunDestinationAIChecker>()->endPos = dest;
    f.engine.runFrames(2);
    auto* run = TeammateField::live<FriendRunDestinationAI>(me);
    ASSERT_TRUE(run) << "the marker switched him";
    EXPECT_EQ(run->endPos, dest);
    // Removal may still be pending after the switch, so a marker being destroyed counts as gone.
    // The empty test comes first to keep the second lookup from giving null.
    EXPECT_TRUE(me->getComponents<PlayerRunDestinationAIChecker>().empty() ||
                me->getComponent<PlayerRunDestinationAIChecker>()->destroying());
    // The way is 10 m (6 across, 8 forward), so 8 s is enough for any average speed above 1.25
    // m/s.
    ASSERT_TRUE(runWhile<FriendRunDestinationAI>(f, me, 8.0f)) << "never arrived";
    EXPECT_LT(glm::distance(me->transform().position(), dest), 0.3f);
    EXPECT_TRUE(TeammateField::live<FriendPlayerAI>(me));
}

TEST(TeammateFlow, DestinationRunGivesUpWhenTheBallComesNear) {
    TeammateField f;
    f.place(kBallSpot);
    GameObject* me = f.mate({0.0f, 0.0f, 20.0f});
    // The destination is 10 m off, too far to reach in two frames, so arrival cannot be what ends
    // the state.
    me->addComponent<FriendRunDestinationAI>()->endPos = {10.0f, 0.0f, 20.0f};
    f.engine.runFrames(2);
    EXPECT_FALSE(TeammateField::live<FriendRunDestinationAI>(me)) << "ball 5 m away";
}

TEST(TeammateFlow, ADestinationRunPausedWhenAPassLevelEndsRestsWithHisBodyFree) {
    // Mode and level are static and are set before the field, so that its session starts on the
    // pass level.
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(kPassLevel);
    TeammateField f;
    f.place({0.0f, KickPhysics::kBallRadius, 10.0f});
    GameObject* me = f.mate({-6.0f, 0.0f, 30.0f});
    me->addComponent<FriendRunDestinationAI>()->endPos = {-12.0f, 0.0f, 38.0f};
    f.engine.runFrames(10);
    // Pause first and end the level afterwards: the body has to be frozen already when the end
    // arrives. The assertion below proves it was, as otherwise the last check would hold without
    // any release.
    f.session->shooted = false;
    f.engine.runFrames(2);
    auto* rig = me->getComponent<Rigidbody>();
    ASSERT_TRUE(rig->isKinematic()) << "frozen by the pause";
    f.session->isEnd = true;
    f.engine.runFrames(10);
    EXPECT_TRUE(TeammateField::live<PlayerRestAI>(me));
    EXPECT_FALSE(rig->isKinematic()) << "nothing else would ever free him";
}

TEST(TeammateFlow, MarkerWithoutPlayIsDroppedUnused) {
    TeammateField f;
    GameObject* me = f.mate({-6.0f, 0.0f, 30.0f});
    f.mainState(me);
    f.session->shooted = false;
    me->addComponent<PlayerRunDestinationAIChecker>()->endPos = {-12.0f, 0.0f, 38.0f};
    f.engine.runFrames(3);
    // Unlike in the dragged run above, a pending removal is not enough here: after three frames
    // the component must really be gone.
    EXPECT_TRUE(me->getComponents<PlayerRunDestinationAIChecker>().empty());
    EXPECT_FALSE(TeammateField::live<FriendRunDestinationAI>(me));
}

TEST(TeammateFlow, ForwardRunStopsEightMetresShortOfTheGoal) {
    TeammateField f;
    f.place({0.0f, KickPhysics::kBallRadius, 10.0f});
    GameObject* me = f.mate({-5.0f, 0.0f, 30.0f});
    me->addComponent<FriendPlayerMoveForwardAI>();
    f.engine.runFrames(2);
    ASSERT_TRUE(TeammateField::live<FriendPlayerMoveForwardAI>(me));
    ASSERT_TRUE(runWhile<FriendPlayerMoveForwardAI>(f, me, 6.0f));
    // Half a metre of slack on the eight metres.
    EXPECT_GE(me->transform().position().z, KickPitch::kDoorPos.z - 8.5f);
    auto* next = TeammateField::live<FriendPlayerAI>(me);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->reactTime, 0.0f);
}

TEST(TeammateFlow, KickerHandsOverAfterHisShotAndTheMateTakesThePass) {
    KickerField f;
    // This field brings no coordinator of its own, so the test adds the one TeammateField would
    // have made.
    auto* status = f.engine.createObject("status")->addComponent<GameStatus>();
    (void)status;
    GameObject* mate = KickFigure::player({"mate", true, false, 2});
    mate->transform().setPosition({0.0f, 0.0f, 34.0f});
    // The mate was not made through TeammateField::mate, so he has to be listed by hand, together
    // with the kicker.
    f.session->teamMates = {f.kicker, mate};
    // A touch counts as a pass only when another mate held the ball; without a holder passNum
    // would stay 0.
    f.session->setHoldingBallTeamMate(f.kicker);
    mate->addComponent<FriendPlayerAI>();
    f.hold<ShootAI>();
    f.drag(f.aimAt(mate->transform().position()), 0.35f, {0.0f, 0.3f});
    ASSERT_TRUE(f.runUntil([&] { return f.state<FriendPlayerAI>() != nullptr; }, 3.0f))
        << "the kicker kept his shot state";
    EXPECT_LT(f.state<FriendPlayerAI>()->reactTimeScale, 0.1f);
    // Kept in a variable so that a failure reports where the ball ended, and the checks that
    // depend on the pass are skipped.
    const bool taken =
        f.runUntil([&] { return TeammateField::live<ShootAI>(mate) != nullptr; }, 5.0f);
    EXPECT_TRUE(taken) << "ball at " << f.pos().x << " " << f.pos().z;
    if (taken) {
        EXPECT_EQ(f.session->HoldingBallTeamMate().get(), mate);
        EXPECT_EQ(f.session->passNum, 1);
    }
}

TEST(TeammateFlow, SeededPlayKeepsEveryFigureFiniteAndMoving) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SeededDraw draw(seed);
        TeammateField f;
        // With only one shot the run into a scoring position is refused, so this brings that state
        // into play too.
        f.session->playerControlTime = 2;
        std::vector<GameObject*> mates;
        for (int i = 0; i < 3; ++i) {
            // Braces evaluate the draws from left to right, so a reported seed rebuilds the same
            // field with any compiler.
            mates.push_back(f.mate({draw(-15.0f, 15.0f), 0.0f, draw(20.0f, 45.0f)}));
            mates.back()->addComponent<FriendPlayerAI>();
        }
        f.place({draw(-10.0f, 10.0f), 1.0f, draw(15.0f, 30.0f)});
        f.body->setVelocity({draw(-5.0f, 5.0f), draw(0.0f, 8.0f), draw(5.0f, 20.0f)});
        f.engine.runFrames(60 * 6);
        for (GameObject* m : mates) {
            EXPECT_TRUE(finite(m->transform().position())) << "seed " << seed;
            EXPECT_GT(m->transform().position().y, -0.5f) << "sunk, seed " << seed;
        }
        const bool someoneHasIt = std::any_of(mates.begin(), mates.end(), [](GameObject* m) {
            return TeammateField::live<ShootAI>(m) != nullptr;
        });
        const bool nearBall = std::any_of(mates.begin(), mates.end(), [&](GameObject* m) {
            return glm::distance(m->transform().position(), f.pos()) < 6.0f;
        });
        // A decided attempt also passes, since the ball may then lie far from everyone with nobody
        // holding it.
        EXPECT_TRUE(someoneHasIt || nearBall || f.decided())
            << "nobody went for the ball, seed " << seed;
    }
}

}  // namespace
}  // namespace brv::test
