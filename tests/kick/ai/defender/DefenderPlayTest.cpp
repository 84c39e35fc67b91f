// A computer defender on the pitch: which state he starts in, the order of his checks, the
// chase, and his challenges carried through to the end, with pauses of the kick among them.
#include <gtest/gtest.h>

#include "DefenderField.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "kick/ai/defender/AvoidBallAI.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerInitAI.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpAI.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpTacleAI.hpp"
#include "kick/ai/defender/EnemeyPlayerTaclePlayerlAI.hpp"
#include "kick/ai/defender/SlideTacleAI.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/level/LevelData.hpp"

namespace brv::test {
namespace {

void startMain(EnemeyPlayerAI& ai) { ai.reactTimeMultiper = 0.0f; }

TEST(DefenderStart, CloseMeansNearTheBallOrOnItsNearSideInOpenPlayButNotAtTheGoal) {
    LevelData normal, corner;
    normal.kickType = KickType::NORMAL;
    corner.kickType = KickType::CORNOR;
    const glm::vec3 ball{0, 0.11f, 30};
    struct Case {
        const char* name;
        glm::vec3 at;
        const LevelData& level;
        bool close;
    } cases[] = {
        {"5.5 m away", {0, 0.11f, 35.5f}, corner, true},
        {"5.6 m away at a corner", {0, 0.11f, 35.6f}, corner, false},
        {"12 m on the near side in open play", {0, 0.11f, 18}, normal, true},
        {"12 m on the near side at a corner", {0, 0.11f, 18}, corner, false},
        {"12 m goal side in open play", {0, 0.11f, 42}, normal, false},
        {"4 m goal side", {0, 0.11f, 34}, normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnemeyPlayerInitAI::isClose(c.at, ball, c.level), c.close);
    }
    EXPECT_FALSE(EnemeyPlayerInitAI::isClose({0, 0, 47}, {0, 0.11f, 45}, normal))
        << "3.5 m in front of the goal is never close";
}

TEST(DefenderStart, HeWaitsFrozenUntilTheKickAndThenJoinsPlay) {
    DefenderField d;
    d.f.session->shooted = false;
    d.give<EnemeyPlayerInitAI>();
    d.run(0.5f);
    EXPECT_TRUE(d.rig()->isKinematic()) << d.trail();
    EXPECT_NE(d.trail().find("Wait"), std::string::npos) << d.trail();
    d.f.session->shooted = true;
    ASSERT_TRUE(d.run(1.5f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; })) << d.trail();
    EXPECT_FALSE(d.rig()->isKinematic());
    d.run(0.2f);
    EXPECT_TRUE(d.body()->ground) << "standing on the ground again";
}

// The first check of the chain that applies wins the frame.
TEST(DefenderChecks, ThePauseAndTheEndOfTheAttemptComeBeforeAnyTackle) {
    struct Case {
        const char* name;
        std::function<void(GameSession&)> set;
        const char* state;  // the state he is in after the first frame
    } cases[] = {
        {"in play", [](GameSession&) {}, "EnemeyPlayerTacleBallAI"},
        {"paused", [](GameSession& s) { s.shooted = false; }, "EnemeyPlayerWaitAI"},
        {"lost", [](GameSession& s) { s.setIsLose(true); }, "EnemeyPlayerHappyAI"},
        {"a tackle already made", [](GameSession& s) { s.enemeyTacledBall = true; },
         "EnemeyPlayerAI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefenderField d;
        // A hard low ball straight at his shins, 1.5 m off.
        d.throwBall({0, 0.4f, 38.5f}, {0, 0.4f, 40.0f}, 0.1f);
        d.f.body->setVelocity({0, 0, 15});
        c.set(*d.f.session);
        d.give<EnemeyPlayerAI>(startMain);
        d.run(1.0f / 60.0f);
        EXPECT_EQ(d.seen.back(), c.state) << d.trail();
    }
}

TEST(DefenderChecks, HisReactionDelayHoldsHimBack) {
    DefenderField d({0, 0, 33});
    d.f.place({3, KickPhysics::kBallRadius, 30});
    auto* ai = d.give<EnemeyPlayerAI>();
    EXPECT_NEAR(ai->reactDelay(), ai->reactTime, 1e-6f);
    d.f.session->playerControlTime = 4;
    EXPECT_NEAR(ai->reactDelay(), ai->reactTime / 2, 1e-6f) << "halved after four kicks";
    d.f.session->playerControlTime = 5;
    EXPECT_NEAR(ai->reactDelay(), ai->reactTime / 3, 1e-6f);
    d.f.session->playerControlTime = 1;
    const glm::vec3 start = d.at();
    d.run(std::max(0.0f, ai->reactDelay() - 0.1f));
    EXPECT_LT(glm::length(d.at() - start), 0.05f) << "still during the delay";
}

// A teammate carrying the ball toward the goal at a jog.
struct Dribbler : Component {
    KickField* f = nullptr;
    void update() override {
        transform().translate({0, 0, 2.0f / 60.0f});
        f->place(transform().position() + glm::vec3(0, KickPhysics::kBallRadius, 0.6f));
        f->body->setVelocity({0, 0, 2});
    }
};

TEST(DefenderChase, HeClosesDownADribbler) {
    DefenderField d({4, 0, 32});
    GameObject* mate = KickFigure::player({"mate", true, false, 1});
    mate->transform().setPosition({0, 0, 24});
    mate->addComponent<Dribbler>()->f = &d.f;
    auto* dribble = mate->addComponent<DribbleAI>();
    dribble->setEnabled(false);       // the test's own carry moves him, not the dribble's runs
    dribble->dribbleProgress = 0.6f;  // past the point where he would tackle or spin
    d.f.session->isDribble = true;
    d.f.session->setHoldingBallTeamMate(mate);
    d.f.engine.step();
    const float before = d.toBall();
    d.give<EnemeyPlayerAI>(startMain);
    d.run(2.5f);
    // He jockeys 2 m to the side of the ball and a few metres goal side of it.
    EXPECT_LT(d.toBall(), 4.5f) << "from " << before << " " << d.trail();
    EXPECT_GT(d.at().z, d.f.pos().z);
    EXPECT_GT(d.fastest, 2.0f);
    EXPECT_EQ(d.seen.back(), "EnemeyPlayerAI");
}

TEST(DefenderSlide, TheSlideCarriesHimAlongTheGroundAndHeGetsUp) {
    Random::seed(3);
    DefenderField d({0, 0, 30}, {1, 0, 0});
    d.give<SlideTacleAI>();
    ASSERT_TRUE(d.run(4.0f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; })) << d.trail();
    EXPECT_EQ(d.trail(), "SlideTacleAI EnemeyPlayerAI ");
    EXPECT_GE(d.fastest, 6.5f);
    EXPECT_LE(d.fastest, 8.05f);
    EXPECT_GT(d.at().x, 2.0f) << "he slid along his facing";
    EXPECT_NEAR(d.at().z, 30.0f, 0.3f);
    EXPECT_GT(d.lowest, DefenderField::kSunk);
    EXPECT_TRUE(d.defender->getComponent<CapsuleCollider>()->enabled());
    EXPECT_LT(glm::length(d.rig()->velocity()), 0.6f);
}

TEST(DefenderSlide, APausedSlideStopsAndGoesOnAtItsSpeed) {
    Random::seed(4);
    DefenderField d({0, 0, 30}, {1, 0, 0});
    d.give<SlideTacleAI>();
    d.run(0.1f);
    const float speed = glm::length(d.rig()->velocity());
    d.f.session->shooted = false;
    d.run(0.05f);
    const glm::vec3 held = d.at();
    d.run(1.0f);
    EXPECT_LT(glm::length(d.at() - held), 0.05f);
    EXPECT_NE(d.stateAs<SlideTacleAI>(), nullptr);
    d.f.session->shooted = true;
    d.run(1.0f / 60.0f);
    EXPECT_NEAR(glm::length(d.rig()->velocity()), speed, 1.0f);
}

TEST(DefenderTackle, HisTackleOnTheHolderMeetsTheBall) {
    Random::seed(2);
    DefenderField d({0, 0, 26.1f}, {0, 0, -1});
    GameObject* mate = KickFigure::player({"mate", true, false, 1});
    mate->transform().setPosition({0, 0, 24.8f});
    d.f.place({0, KickPhysics::kBallRadius, 25.65f});
    d.f.session->setHoldingBallTeamMate(mate);
    d.f.session->shootDir = {0, 0, 1};
    d.f.engine.step();
    d.give<EnemeyPlayerAI>([&](EnemeyPlayerAI&) { d.rig()->setVelocity({0, 0, -6}); });
    ASSERT_TRUE(d.run(0.1f, [&] { return d.saw("EnemeyPlayerTaclePlayerlAI"); })) << d.trail();
    EXPECT_TRUE(d.run(0.5f, [&] { return glm::length(d.f.body->velocity()) > 1.0f; }))
        << "the lunge knocks the ball off the holder's foot";
    EXPECT_EQ(d.f.session->lastHitBallPlayer.get(), d.defender);
    d.run(3.0f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; });
    EXPECT_EQ(d.seen.back(), "EnemeyPlayerAI") << d.trail();
    EXPECT_TRUE(d.rig()->useGravity());
    EXPECT_GT(d.lowest, DefenderField::kSunk);
}

TEST(DefenderTackle, ADownwardDriftInTheTackleDoesNotSinkHimIntoTheGround) {
    // With gravity and the capsule off, a drift downward (a contact's push) once the recovery
    // has lifted the pose's limbs off the ground met nothing to stop it.
    Random::seed(5);
    DefenderField d({0, 0, 26.1f}, {0, 0, -1});
    d.give<EnemeyPlayerTaclePlayerlAI>();
    d.run(0.6f);
    d.rig()->setVelocity({0, -0.3f, 0});
    d.run(3.0f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; });
    EXPECT_GT(d.lowest, -0.05f) << d.trail();
    EXPECT_EQ(d.seen.back(), "EnemeyPlayerAI") << d.trail();
}

TEST(DefenderJump, HeJumpsToHeadAHighBallAndLands) {
    Random::seed(6);
    DefenderField d({0, 0, 40});
    // A ball 4 m off coming straight at him, 2.6 m up as it arrives.
    d.throwBall({0, 2.5f, 36}, {0, 2.6f, 40}, 0.3f);
    d.give<EnemeyPlayerAI>(startMain);
    float top = 0.0f;
    d.run(3.0f, [&] {
        top = std::max(top, d.at().y);
        return d.seen.size() > 2 && d.stateAs<EnemeyPlayerAI>() != nullptr;
    });
    EXPECT_TRUE(d.saw("EnemeyPlayerJumpAI")) << d.trail();
    EXPECT_TRUE(d.saw("EnemeyPlayerJumpedAI")) << d.trail();
    EXPECT_GT(top, 0.2f);
    EXPECT_EQ(d.seen.back(), "EnemeyPlayerAI") << d.trail();
    EXPECT_TRUE(d.body()->ground);
}

TEST(DefenderJump, TheTakeOffSpeedIsCappedAndHasAFloor) {
    EnemeyPlayerJumpAI jump;
    EXPECT_FLOAT_EQ(jump.getJumpSpd(0.2f, 0.5f), 5.0f) << "7.2 capped";
    EXPECT_FLOAT_EQ(jump.getJumpSpd(0.05f, 0.0f), 2.3f) << "0.55 raised";
    EXPECT_NEAR(jump.getJumpSpd(0.3f, 0.1f), 2.0f * (5.5f * 0.09f + 0.1f) / 0.3f, 1e-5f);
}

TEST(DefenderDuck, HeDucksWithoutHisCapsuleAndComesBack) {
    Random::seed(8);
    DefenderField d;
    d.give<AvoidBallAI>();
    d.run(0.1f);
    EXPECT_FALSE(d.defender->getComponent<CapsuleCollider>()->enabled());
    EXPECT_TRUE(d.rig()->isKinematic());
    EXPECT_EQ(d.ani()->currentAniName(), "avoidBall");
    ASSERT_TRUE(d.run(1.0f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; }));
    EXPECT_TRUE(d.defender->getComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(d.rig()->isKinematic());
}

// Pauses the kick in the physics step in which the airborne figure touches down, so that the
// first frozen frame finds him on the ground.
struct PauseOnLanding : Component {
    GameSession* session = nullptr;
    bool armed = false;
    bool done = false;
    void update() override {
        if (!gameObject().getComponent<BasePlayer>()->ground) armed = true;
    }
    void onCollisionEnter(Collision& c) override {
        if (!armed || done || c.gameObject->layer() != KickPhysics::kGroundLayer) return;
        done = true;
        session->shooted = false;
    }
};

// A pause in the air, or in the very step he lands, holds him where he is; play resuming gives
// him back his motion, and he lands and returns moving, with a running animation.
TEST(DefenderPause, AJumpPausedIsUnfrozenWhenPlayResumes) {
    struct Case {
        const char* name;
        bool header;
        bool atLanding;  // else 0.15 s into the jump
    } cases[] = {
        {"jump tackle in the air", false, false},
        {"jump tackle as he lands", false, true},
        {"header jump in the air", true, false},
        {"header jump as he lands", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random::seed(1);
        DefenderField d;
        d.throwBall({0, 2.4f, 37}, {0, 2.2f, 40}, 0.4f);
        if (c.header)
            d.give<EnemeyPlayerJumpAI>([](EnemeyPlayerJumpAI& j) { j.needRotate = false; });
        else
            d.give<EnemeyPlayerJumpTacleAI>();
        const std::string first = d.seen.back();
        if (c.atLanding) {
            d.defender->addComponent<PauseOnLanding>()->session = d.f.session;
            ASSERT_TRUE(d.run(2.0f, [&] { return !d.f.session->shooted; })) << d.trail();
        } else {
            d.run(0.15f);
            d.f.session->shooted = false;
        }
        d.run(1.0f);
        EXPECT_EQ(d.seen.back(), first) << "no landing while frozen: " << d.trail();
        EXPECT_TRUE(d.rig()->isKinematic());
        EXPECT_TRUE(d.ani()->paused);
        d.f.session->shooted = true;
        ASSERT_TRUE(d.run(3.0f, [&] { return d.stateAs<EnemeyPlayerAI>() != nullptr; }))
            << d.trail();
        EXPECT_TRUE(d.saw("EnemeyPlayerJumpedAI")) << d.trail();
        EXPECT_FALSE(d.rig()->isKinematic());
        EXPECT_FALSE(d.ani()->paused);
        EXPECT_TRUE(d.body()->ground);
    }
}

// Seeded balls of every kind at a defender: whatever he does, he stays a number, above the
// ground, and is back in his main state (or clearing the ball, or in his reaction to the
// attempt's end) within a few seconds.
TEST(DefenderRobust, SeededBallsNeverLeaveHimStuckSunkOrNaN) {
    SeededDraw draw(11);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        Random::seed(100 + i);
        DefenderField d({draw(-2, 2), 0, 40});
        const glm::vec3 from{draw(-6, 6), draw(0.11f, 2.5f), draw(28, 37)};
        const glm::vec3 to{draw(-2, 2), draw(0.2f, 2.8f), draw(39, 45)};
        d.throwBall(from, to, draw(0.3f, 1.2f));
        d.give<EnemeyPlayerAI>([&](EnemeyPlayerAI& ai) { ai.reactTimeMultiper = draw(0, 1); });
        d.run(6.0f);
        EXPECT_GT(d.lowest, DefenderField::kSunk) << d.trail();
        const std::string last = d.seen.back();
        EXPECT_TRUE(last == "EnemeyPlayerAI" || last == "KickBallOutAI" ||
                    last == "EnemeyPlayerHappyAI" || last == "EnemeyPlayerSadAI")
            << d.trail();
    }
}

}  // namespace
}  // namespace brv::test
