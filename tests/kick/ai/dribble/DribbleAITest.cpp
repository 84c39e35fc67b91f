// A teammate's dribble: the three questions that decide whether he may dribble, his runs with
// the look-alike ball, the hand-over to the user's shot, a lost attempt, the way in from a
// received ball, and a defender's tackle on him.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../../referee/RefereeScene.hpp"
#include "../ComingBallLevel.hpp"
#include "../KickerField.hpp"
#include "DribbleField.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerTaclePlayerlAI.hpp"
#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/kicker/RunToShootAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ball/FakeDribblingBall.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv::test {
namespace {

constexpr float kGoalZ = KickPitch::kDoorPos.z;

// ---- the questions

struct Question {
    const char* name;
    glm::vec3 at, facing;
    bool block, must, close;  // blockShoot, mustShot, isCloseToDoorOrKeeper along the facing
    std::function<void(DribbleField&)> around = {};
};

TEST(DribbleAI, TheQuestionsOfWhetherToDribble) {
    const glm::vec3 up{0, 0, 1};
    const auto keeperAt = [](float z) { return [z](DribbleField& f) { f.keeperAt({0, 0, z}); }; };
    const auto defenderAt = [](glm::vec3 p) { return [p](DribbleField& f) { f.defender(p); }; };
    const Question cases[] = {
        {"far out: always blocked", {0, 0, kGoalZ - 20}, up, true, false, false},
        {"18 out counts as far", {0, 0, kGoalZ - 18}, up, true, false, false},
        {"free 10 out", {0, 0, kGoalZ - 10}, up, false, false, true},
        {"facing back", {0, 0, kGoalZ - 10}, {0, 0, -1}, true, false, true},
        {"facing square counts as back", {0, 0, kGoalZ - 10}, {1, 0, 0}, true, false, true},
        {"defender on the way to goal",
         {0, 0, kGoalZ - 10},
         up,
         true,
         false,
         true,
         defenderAt({0.5f, 0, kGoalZ - 8.6f})},
        {"defender beside him, not in the way",
         {0, 0, kGoalZ - 10},
         up,
         false,
         false,
         true,
         defenderAt({1.4f, 0, kGoalZ - 10})},
        {"defender right behind him",
         {0, 0, kGoalZ - 10},
         up,
         true,
         false,
         true,
         defenderAt({0, 0, kGoalZ - 11.2f})},
        {"4 out: never blocked, must shoot",
         {0, 0, kGoalZ - 4},
         {0, 0, -1},
         false,
         true,
         true,
         defenderAt({0, 0, kGoalZ - 3.5f})},
        {"6.5 from the goal point", {0, 0, kGoalZ - 6.5f}, up, false, true, true},
        {"5.5 from the line, wide", {12, 0, kGoalZ - 5.5f}, up, false, true, true},
        {"keeper 7 away", {0, 0, kGoalZ - 10}, up, false, true, true, keeperAt(kGoalZ - 3)},
        {"keeper 9 away", {0, 0, kGoalZ - 12}, up, false, false, true, keeperAt(kGoalZ - 3)},
        {"14.5 from the line", {0, 0, kGoalZ - 14.5f}, up, false, false, true},
        {"20 out with the keeper 9.5 off",
         {0, 0, kGoalZ - 20},
         up,
         true,
         false,
         true,
         keeperAt(kGoalZ - 10.5f)},
        {"20 out, keeper 8.1 past a run's end",
         {0, 0, kGoalZ - 20},
         up,
         true,
         false,
         false,
         keeperAt(kGoalZ - 20 + 6.0f + 8.1f)},
        {"20 out, keeper 7.9 past a run's end",
         {0, 0, kGoalZ - 20},
         up,
         true,
         false,
         true,
         keeperAt(kGoalZ - 20 + 6.0f + 7.9f)},
    };
    for (const Question& q : cases) {
        SCOPED_TRACE(q.name);
        KickSceneObjects::clear();
        DribbleField f(q.at, q.facing);
        if (q.around) q.around(f);
        EXPECT_EQ(DribbleAI::blockShoot(*f.me), q.block);
        EXPECT_EQ(DribbleAI::mustShot(*f.me), q.must);
        EXPECT_EQ(DribbleAI::isCloseToDoorOrKeeper(*f.me, q.facing), q.close);
    }
}

TEST(DribbleAI, MoreThanThreeShotsInAnAttemptForceTheShot) {
    DribbleField f({0, 0, kGoalZ - 20});
    f.session->playerControlTime = 3;
    EXPECT_FALSE(DribbleAI::mustShot(*f.me));
    f.session->playerControlTime = 4;
    EXPECT_TRUE(DribbleAI::mustShot(*f.me));
}

// ---- the runs

// The frames of one run, by the number of runs started.
std::vector<DribbleFrame> run(const DribbleField& f, int n) {
    std::vector<DribbleFrame> r;
    for (const DribbleFrame& x : f.frames)
        if (x.dribbling && x.runs == n) r.push_back(x);
    return r;
}

TEST(DribbleAI, ABlockedReceiverRunsHalfAFullRunTheBestFreeWayThenShoots) {
    // 20 out his shot is blocked whatever stands around; a defender ahead and to the right
    // closes those ways, and nobody stands in front of him at the end, so one run is enough.
    DribbleField f({0, 0, kGoalZ - 20});
    f.defender({0, 0, kGoalZ - 17}, {0, 0, -1});
    f.defender({4, 0, kGoalZ - 18}, {0, 0, -1});
    DribbleAI* d = f.dribble();
    const glm::vec3 start = f.me->transform().position();
    ASSERT_TRUE(f.follow([&] { return TeammateField::live<ShootAI>(f.me) != nullptr; }, 2.0f))
        << f.trail();
    f.expectSound();
    EXPECT_EQ(f.trail(), "DribbleAI ShootAI ");
    EXPECT_FLOAT_EQ(d->dribbleDisScale, 0.5f);
    EXPECT_EQ(d->dribbleNum, 1);
    EXPECT_LT(d->dribbleDir.x, 0.0f) << "away from the closed side";

    // He follows the ball for 0.5 s and stops 0.7 short of where it stops.
    const auto first = run(f, 1);
    ASSERT_FALSE(first.empty());
    EXPECT_NEAR(first.back().t, 0.5f, 2.5f / 60.0f);
    float last = -1.0f;
    for (const DribbleFrame& x : first) {
        EXPECT_GE(x.progress, last);
        last = x.progress;
        EXPECT_NEAR(x.progress, std::min(1.0f, x.t / 0.5f), 1.5f / 60.0f / 0.5f) << x.t;
    }
    EXPECT_GT(first.back().progress, 1.0f - 2.5f / 60.0f / 0.5f);
    const glm::vec3 end = f.me->transform().position();
    EXPECT_NEAR(flatDistance(end, start), 2.75f - 0.7f, 0.02f);
    f.engine.runFrames(3);  // the look-alike hands the real ball back a frame later
    EXPECT_NEAR(flatDistance(f.pos(), start), 2.75f + 0.1f, 0.05f);
    EXPECT_TRUE(f.engine.findObjectsOfType<FakeDribblingBall>().empty());
    auto* shown = f.ballObject->getComponent<MeshRenderer>();
    EXPECT_TRUE(!shown || shown->enabled()) << "the real ball shows again";
}

TEST(DribbleAI, TheShotHeIsHandedHoldsTheBallWhereTheRunLeftIt) {
    DribbleField f({0, 0, kGoalZ - 20});
    f.session->playerControlTime = 1;
    f.dribble();
    ASSERT_TRUE(f.follow([&] { return TeammateField::live<ShootAI>(f.me) != nullptr; }, 2.0f));
    f.engine.runFrames(3);
    ShootAI* shot = TeammateField::live<ShootAI>(f.me);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->needSetBallPos);
    EXPECT_EQ(shot->touchPoint, TouchPoint::LOW);
    EXPECT_FALSE(f.session->isDribble);
    EXPECT_FALSE(f.session->shooted) << "the session starts a new touch";
    EXPECT_TRUE(f.session->isFirstBallReady);
    EXPECT_FALSE(f.session->usingHead);
    EXPECT_EQ(f.session->lastAction, 3);
    const glm::vec3 facing = math::flat(f.me->transform().forward());
    EXPECT_NEAR(glm::distance(f.session->lastBallVel, facing * 5.0f), 0.0f, 0.05f);
    EXPECT_EQ(f.session->HoldingBallTeamMate().get(), f.me);
    // The real ball lies still in front of him, on the ground, for the user's shot.
    auto* ballRig = f.ballObject->getComponent<Rigidbody>();
    EXPECT_LT(glm::length(ballRig->velocity()), 1e-3f) << "nothing gathered under the carry";
    f.engine.runFrames(30);
    EXPECT_NEAR(f.pos().y, KickPhysics::kBallRadius, 0.05f);
    EXPECT_GT(glm::dot(math::flat(f.pos() - f.me->transform().position()), facing), 0.5f);
}

// A defender who keeps a metre in front of the dribbler, always in his way.
struct Shadow : Component {
    GameObject* of = nullptr;
    void lateUpdate() override {
        const glm::vec3 f = math::flat(of->transform().forward());
        transform().setPosition(of->transform().position() + f * 1.0f);
    }
};

TEST(DribbleAI, CrowdedInFrontHeRunsFiveTimesThenShootsAnyway) {
    DribbleField f({0, 0, kGoalZ - 24});
    GameObject* marker = f.engine.createObject("marker");
    marker->addComponent<Shadow>()->of = f.me;
    f.session->enemeys.emplace_back(marker);
    f.status->enemeys.emplace_back(marker);
    DribbleAI* d = f.dribble();
    ASSERT_TRUE(f.follow([&] { return TeammateField::live<ShootAI>(f.me) != nullptr; }, 5.0f))
        << f.trail();
    f.expectSound();
    EXPECT_EQ(d->dribbleNum, 5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto r = run(f, n);
        ASSERT_FALSE(r.empty());
        EXPECT_NEAR(r.back().t - r.front().t, 0.5f, 2.5f / 60.0f) << "each run 0.5 s";
        EXPECT_LT(r.front().progress, 0.1f) << "progress starts again";
        EXPECT_GT(r.back().progress, 1.0f - 2.5f / 60.0f / 0.5f);
    }
    // Between runs he turns toward the goal, a little at a time.
    EXPECT_LT(math::angleDegrees(d->dribbleDir,
                                 math::flat(KickPitch::kDoorPos - f.me->transform().position())),
              20.0f);
}

TEST(DribbleAI, FromTheApproachHeRunsOnceAlongHisFacingThenShoots) {
    struct Case {
        const char* name;
        float z;
        float scale;    // the run's length share and seconds
        bool inHisWay;  // a defender stands a metre ahead
    };
    // 20 out the shot is blocked (a full run); 10 out it is free (0.9 of one).
    for (const Case c : {Case{"blocked", kGoalZ - 20, 1.0f, true},
                         Case{"blocked by a defender", kGoalZ - 10, 1.0f, true},
                         Case{"free", kGoalZ - 10, 0.9f, false}}) {
        SCOPED_TRACE(c.name);
        const glm::vec3 facing = glm::normalize(glm::vec3(0.3f, 0, 1));
        DribbleField f({-2, 0, c.z}, facing);
        if (c.inHisWay) f.defender({-2, 0, c.z + 1.0f});  // still he only runs once
        DribbleAI* d = f.dribble(true);
        const glm::vec3 start = f.me->transform().position();
        ASSERT_TRUE(f.follow([&] { return TeammateField::live<ShootAI>(f.me) != nullptr; }, 2.0f))
            << f.trail();
        EXPECT_EQ(d->dribbleNum, 1);
        EXPECT_FLOAT_EQ(d->dribbleDisScale, c.scale);
        EXPECT_NEAR(run(f, 1).back().t, c.scale, 2.5f / 60.0f);
        const glm::vec3 moved = f.me->transform().position() - start;
        EXPECT_NEAR(glm::length(math::flat(moved)), 5.5f * c.scale - 0.7f, 0.02f);
        EXPECT_GT(glm::dot(glm::normalize(math::flat(moved)), facing), 0.9999f);
    }
}

TEST(DribbleAI, ALostAttemptIsNoticedAtTheEndOfTheRunAndSaddensHim) {
    DribbleField f({0, 0, kGoalZ - 20});
    f.dribble();
    f.follow([] { return false; }, 0.2f);
    EXPECT_TRUE(f.session->isDribble);
    f.session->setIsLose(true);
    ASSERT_TRUE(
        f.follow([&] { return TeammateField::live<FriendPlayerSadAI>(f.me) != nullptr; }, 1.0f));
    EXPECT_NEAR(f.frames.back().t, 0.5f, 3.0f / 60.0f) << "not before the run ends";
    EXPECT_FALSE(f.session->isDribble);
    EXPECT_FALSE(f.me->getComponent<BasePlayer>()->disableAni);
    EXPECT_EQ(f.trail(), "DribbleAI FriendPlayerSadAI ");
}

TEST(DribbleAI, TakenOffMidRunHisDribbleEndsWithIt) {
    // A decided attempt hands every figure to its reaction; the flag must not outlive the state,
    // or the side would ignore every later touch.
    DribbleField f({0, 0, kGoalZ - 20});
    DribbleAI* d = f.dribble();
    f.follow([] { return false; }, 0.2f);
    ASSERT_TRUE(f.session->isDribble);
    f.engine.destroy(d);
    f.engine.step();
    EXPECT_FALSE(f.session->isDribble);
}

// ---- the way in, and a defender against him

TEST(DribbleAI, ATeammateTakingAGroundBallWithHisShotBlockedDribbles) {
    DribbleField f({0, 0, kGoalZ - 20});
    f.mainState(f.me);
    f.place({0, KickPhysics::kBallRadius, kGoalZ - 26});
    f.body->setVelocity({0, 0, 8});
    ASSERT_TRUE(f.follow([&] { return f.live() != nullptr; }, 2.0f)) << f.trail();
    EXPECT_TRUE(f.session->isDribble);
    EXPECT_EQ(f.session->HoldingBallTeamMate().get(), f.me);
    EXPECT_EQ(f.me->find("body")->getComponent<SimpleAni>()->currentAniName(), "slow_run");
    ASSERT_TRUE(f.follow([&] { return TeammateField::live<ShootAI>(f.me) != nullptr; }, 2.0f))
        << f.trail();
    f.expectSound();
}

TEST(DribbleAI, ADefenderTacklesHimEarlyInTheRunAndHeCarriesOn) {
    Random::seed(5);
    DribbleField f({0, 0, kGoalZ - 20});
    GameObject* d = f.defender({0.3f, 0, kGoalZ - 18.2f}, {0, 0, -1});
    auto* ai = d->addComponent<EnemeyPlayerAI>();
    ai->reactTimeMultiper = 0.0f;
    f.engine.runFrames(2);
    DribbleAI* dribble = f.dribble();
    float progressAtTackle = -1.0f;
    StateTrail his;
    ASSERT_TRUE(f.follow(
        [&] {
            his.noteState(TeammateField::live<BaseAI>(d));
            if (progressAtTackle < 0.0f && TeammateField::live<EnemeyPlayerTaclePlayerlAI>(d))
                progressAtTackle = dribble->dribbleProgress;
            return TeammateField::live<ShootAI>(f.me) != nullptr;
        },
        4.0f))
        << f.trail();
    EXPECT_GE(progressAtTackle, 0.0f) << "he never tackled: " << his.trail();
    EXPECT_LE(progressAtTackle, 0.3f);
    f.expectSound();
    EXPECT_TRUE(finite(d->transform().position()));
    EXPECT_GT(d->transform().position().y, DribbleField::kSunk);
}

TEST(DribbleAI, TheUsersRunnerMeetingTheBallAloneCarriesItOnceThenWaitsForTheShot) {
    ComingBallLevel level(0.4f, 1.0f);
    KickerField f(KickPhysics::kBallRadius, {4, 0, 29});
    f.place({4, KickPhysics::kBallRadius, 30});
    f.session->teamMates.emplace_back(f.kicker);
    f.kicker->addComponent<RunToShootAI>();
    StateTrail trail;
    glm::vec3 from{0.0f}, facing{0.0f};
    DribbleAI* d = nullptr;
    ASSERT_TRUE(f.runUntil(
        [&] {
            trail.noteState(TeammateField::live<BaseAI>(f.kicker));
            if (!d && (d = TeammateField::live<DribbleAI>(f.kicker))) {
                from = f.kicker->transform().position();
                facing = math::flat(f.kicker->transform().forward());
            }
            return TeammateField::live<ShootAI>(f.kicker) != nullptr;
        },
        4.0f))
        << trail.trail();
    EXPECT_EQ(trail.trail(), "RunToShootAI DribbleAI ShootAI ");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dribbleNum, 1);
    // 20 out his shot is blocked: one full run along the way he faced.
    const glm::vec3 moved = math::flat(f.kicker->transform().position() - from);
    EXPECT_NEAR(glm::length(moved), 5.5f - 0.7f, 0.05f);
    EXPECT_GT(glm::dot(glm::normalize(moved), facing), 0.999f);
    EXPECT_FALSE(f.session->isDribble);
}

// A pass the user only half struck (the contact panel closed without a tap) that still
// reaches a teammate: once he dribbles with it, the ball at his feet is no missed ball,
// though it no longer rolls toward the goal.
TEST(DribbleAI, AHalfStruckPassThatReachesHimIsNoMissedBallWhileHeDribbles) {
    dribbleTestLevel(0, "<friend>0.2|0|0.3</friend>");
    RefereeScene s(GameMode::CHALLANGE, kDribbleTestLevel);
    ASSERT_GE(session().teamMates.size(), 2u);
    GameObject* mate = session().teamMates[1].get();
    const glm::vec3 at = mate->transform().position();
    ballInPlay(at + math::flat(mate->transform().forward()) * 0.6f +
               glm::vec3(0, KickPhysics::kBallRadius, 0));
    session().dontCatchBall = true;
    session().setHoldingBallTeamMate(mate);
    mate->addComponent<DribbleAI>();
    bool lost = false;
    float judged = 0.0f;  // s the referee has had the ball in play
    for (int i = 0; i < 50; ++i) {
        s.engine.step();
        lost = lost || session().isLose();
        judged = std::max(judged, referee().passedTime);
    }
    EXPECT_GT(judged, 0.5f) << "the missed-ball rule had its time";
    EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace brv::test
