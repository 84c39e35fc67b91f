// The checks of the teammates' main state, one at a time: chasing, the header jump, the run
// into a scoring position, making room and taking the ball.

#include <gtest/gtest.h>

#include "../../../support/ExpectLog.hpp"
#include "TeammateField.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/scene/KickPitch.hpp"

namespace brv::test {
namespace {

constexpr glm::vec3 kBallSpot{0.0f, KickPhysics::kBallRadius, 25.0f};

TEST(TeammateChecks, ChasesAloneOnlyNearTheBallAfterTheDelayAndWithMatesLate) {
    struct Case {
        float ballDis, inState;
        bool withMate, chases;
    };
    const Case cases[] = {
        {2.5f, 1.0f, false, true},   // alone, near, after the delay
        {2.5f, 0.5f, false, false},  // alone, still in the delay
        {4.0f, 1.0f, false, false},  // alone, too far
        {20.0f, 2.3f, true, true},   // with a mate, anyone chases after 2.2 s
        {20.0f, 2.0f, true, false},
    };
    for (const Case& c : cases) {
        TeammateField f;
        f.session->enemeys.emplace_back(f.engine.createObject("defender"));
        GameObject* me = f.mate({0.0f, 0.0f, kBallSpot.z + c.ballDis});
        if (c.withMate) f.mate({1.0f, 0.0f, kBallSpot.z - 1.0f});  // nearer the ball than him
        f.place(kBallSpot);
        FriendPlayerAI* s = f.mainState(me);
        f.aged(s, c.inState);
        EXPECT_EQ(s->checkNeedChaseBall(), c.chases)
            << "ball " << c.ballDis << " m, " << c.inState << " s, mate " << c.withMate;
    }
}

// The ball starts 0.5 m over his head, coming straight at him, and reaches him at the given
// height over his head after the given seconds.
bool jumpsFor(float ballDis, float seconds, float overHead, float* upSpeed = nullptr) {
    TeammateField f;
    GameObject* me = f.mate({0.0f, 0.0f, 20.0f});
    FriendPlayerAI* s = f.mainState(me);
    const float tall = TeammateField::tallOf(s);
    const float y0 = tall + 0.5f;
    const float vy = (overHead - 0.5f + 0.5f * Ball::kGravity * seconds * seconds) / seconds;
    f.place({0.0f, y0, 20.0f + ballDis});
    f.body->setVelocity({0.0f, vy, -ballDis / seconds});
    const bool jumped = s->checkNeedJump();
    if (upSpeed) *upSpeed = me->getComponent<Rigidbody>()->velocity().y;
    return jumped;
}

TEST(TeammateChecks, JumpsStraightUpForAHighBallArrivingSoon) {
    float v = 0.0f;
    ASSERT_TRUE(jumpsFor(3.0f, 0.5f, 1.0f, &v));
    // 5.5 x 0.4 + 1 / 0.4 = 4.7 m/s, limited to 0.9 x his top speed.
    const float maxSpd = 5.0f;
    EXPECT_NEAR(v, std::max(std::min(4.7f, 0.9f * maxSpd), 1.5f), 1e-3f);
    EXPECT_FALSE(jumpsFor(4.5f, 0.5f, 1.0f)) << "too far";
    EXPECT_FALSE(jumpsFor(3.0f, 0.85f, 1.0f)) << "arrives too late";
    EXPECT_FALSE(jumpsFor(3.0f, 0.5f, 0.1f)) << "arrives at his head, not above it";
}

TEST(TeammateChecks, RunTargetIsDrawnOnceOnHisSideOfTheGoal) {
    for (int i = 0; i < 20; ++i) {
        TeammateField f;
        f.session->playerControlTime = 2;  // after a second shot
        GameObject* me = f.mate({-4.0f, 0.0f, 30.0f});
        f.mate({2.0f, 0.0f, 24.0f});
        f.place(kBallSpot);
        FriendPlayerAI* s = f.mainState(me);
        ASSERT_TRUE(s->checkNeedRunPosition());
        const glm::vec3 first = s->_runTargetPos;
        const glm::vec3 door = KickPitch::kDoorPos;
        EXPECT_GE(first.x, door.x - 6.0f);
        EXPECT_LE(first.x, door.x - 1.0f);
        EXPECT_GE(first.z, door.z - 10.0f);
        EXPECT_LE(first.z, door.z - 6.0f);
        f.engine.runFrames(5);
        s->checkNeedRunPosition();
        EXPECT_EQ(s->_runTargetPos, first) << "kept until the state changes";
    }
}

TEST(TeammateChecks, RunIntoPositionWaitsForTheSecondShotAndAFreeWay) {
    TeammateField f;
    GameObject* me = f.mate({-4.0f, 0.0f, 30.0f});
    f.mate({2.0f, 0.0f, 24.0f});
    f.place(kBallSpot);
    FriendPlayerAI* s = f.mainState(me);
    EXPECT_FALSE(s->checkNeedRunPosition()) << "only one shot so far";
    f.session->playerControlTime = 2;
    GameObject* defender = f.engine.createObject("defender");
    defender->transform().setPosition({0.0f, 0.0f, 28.0f});  // between the ball and him
    f.status->enemeys.emplace_back(defender);
    EXPECT_FALSE(s->checkNeedRunPosition());
}

TEST(TeammateChecks, MakesRoomOutsideThePostsAndShortOfTheGoalLine) {
    struct Case {
        glm::vec3 me, ball;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 28.0f}, kBallSpot},             // right of the ball, goal side
        {{-2.0f, 0.0f, 27.5f}, kBallSpot},            // left of it
        {{1.0f, 0.0f, 47.5f}, {0.0f, 0.11f, 45.0f}},  // near the goal line
    };
    for (const Case& c : cases) {
        TeammateField f;
        GameObject* me = f.mate(c.me);
        f.place(c.ball);
        FriendPlayerAI* s = f.mainState(me);
        const std::optional<glm::vec3> p = s->roomTarget();
        ASSERT_TRUE(p);
        EXPECT_GE(std::abs(p->x), 3.9f) << "outside the posts";
        EXPECT_LE(std::abs(p->x), 7.8f);
        EXPECT_EQ(p->x > 0.0f, c.me.x > c.ball.x) << "on his own side of the ball";
        EXPECT_LE(p->z, KickPitch::kDoorPos.z - 2.0f);
        EXPECT_GE(p->z, c.ball.z + 2.0f - 1e-4f);
    }
    TeammateField f;
    GameObject* behind = f.mate({0.5f, 0.0f, 22.0f});  // behind the ball: not in the way
    f.place(kBallSpot);
    EXPECT_FALSE(f.mainState(behind)->roomTarget());
}

struct Touch {
    bool otherHolds, offside;
    KickType level;
    int passNum;
    bool shoots, lost;
};

TEST(TeammateChecks, TouchTakesTheBallCountsPassesAndChecksOffside) {
    const Touch touches[] = {
        {true, false, KickType::NORMAL, 1, true, false},   // a pass to him
        {false, false, KickType::NORMAL, 0, true, false},  // nobody held the ball
        {true, true, KickType::NORMAL, 1, false, true},    // offside receiver
        {true, true, KickType::CORNOR, 1, true, false},    // no offside on a corner
    };
    for (const Touch& t : touches) {
        TeammateField f;
        LevelData level;
        level.kickType = t.level;
        GameObject* me = f.mate({0.0f, 0.0f, 40.0f});  // a free shot: he shoots, not dribbles
        GameObject* kicker = f.mate({0.0f, 0.0f, 24.0f});
        if (t.otherHolds) f.session->setHoldingBallTeamMate(kicker);
        if (t.offside) f.session->offsidePlayers.emplace_back(me);
        FriendPlayerAI* s = f.mainState(me, &level);
        auto* trigger = me->getComponentInChildren<BallTrigger>(true);
        ASSERT_TRUE(trigger);
        LogCapture log;
        s->onHitBallTrigger(*trigger, TouchPoint::MIDDLE);
        s->onHitBallTrigger(*trigger, TouchPoint::MIDDLE);  // a second touch is ignored
        f.engine.runFrames(1);
        EXPECT_EQ(f.session->passNum, t.passNum);
        EXPECT_EQ(TeammateField::live<ShootAI>(me) != nullptr, t.shoots);
        EXPECT_EQ(f.session->isLose(), t.lost);
        EXPECT_EQ(!log.warnings.empty(), t.lost);
        if (t.shoots) {
            EXPECT_EQ(f.session->HoldingBallTeamMate().get(), me);
            EXPECT_NE(f.engine.find(GetBallEffect::kName), nullptr) << "he shows he got it";
        }
    }
}

}  // namespace
}  // namespace brv::test
