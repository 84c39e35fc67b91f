// The kicker meeting a ball that comes to him: where the coming ball sets off, its flight to the
// ball's spot, the standing and the running taker, the body zone its height meets, and when the
// runner may carry the ball on.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>

#include "ComingBallLevel.hpp"
#include "KickerField.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/kicker/DirectShootAI.hpp"
#include "kick/ai/kicker/IncomingBall.hpp"
#include "kick/ai/kicker/RunToShootAI.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/ball/FakeMovingBall.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

using Taker = IncomingBall::Taker;
constexpr glm::vec3 kUp{0, 1, 0};

// Drops the height, so that distances and directions are measured along the ground.
glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }
float hDistance(glm::vec3 a, glm::vec3 b) { return glm::length(flat(a - b)); }
// finite() is given three numbers at a time here, so the fourth part, w, is checked by itself.
bool finiteQuat(glm::quat q) { return std::isfinite(q.w) && finite({q.x, q.y, q.z}); }

// The kicker with the ball on its spot and the level's coming ball, in one approach state.
template <class State>
struct Approach {
    // Declared before the field on purpose of order: members are built from top to bottom, so the
    // level's ball is in place before the scene is made and outlives it.
    ComingBallLevel level;
    KickerField f;
    State* state = nullptr;
    glm::vec3 spot;

    // The ball has to lie on its spot and the kicker has to be in the team's list before the state
    // is added, because the one frame at the end already runs its start-up. He begins 1 m back
    // along z; the state then moves him to where its approach starts.
    explicit Approach(glm::vec3 ballSpot, float ballX = 0.4f, float comeTime = 1.0f)
        : level(ballX, comeTime), f(KickPhysics::kBallRadius, flat(ballSpot) - glm::vec3(0, 0, 1)) {
        spot = ballSpot;
        f.place(ballSpot);
        f.session->teamMates.emplace_back(f.kicker);
        state = f.kicker->addComponent<State>();
        f.engine.runFrames(1);  // his start-up sends the ball
    }
    // Another figure of his side on the pitch: the runner then never carries the ball on.
    void withTeammate() {
        f.session->teamMates.emplace_back(KickFigure::player({"mate", true, false, 2}));
    }
    // Searched for anew on each call and null when no coming ball is in the scene, so callers that
    // play on test it first.
    FakeMovingBall* fake() const { return f.engine.template findObjectOfType<FakeMovingBall>(); }
    // Null until he has a ShootAI, which these tests take as the moment he holds the ball.
    ShootAI* holding() const { return f.template state<ShootAI>(); }
    glm::vec3 at() const { return f.kicker->transform().position(); }
    // Plays until he holds the ball; every part of the scene stays a number meanwhile.
    bool untilHeld(float seconds = 3.0f) {
        // The checks sit inside the condition, so they are made whenever it is asked and not just
        // at the end. They are EXPECTs because an ASSERT returns without a value, which a function
        // giving a bool cannot do.
        return f.runUntil(
            [&] {
                const Transform& t = f.kicker->transform();
                EXPECT_TRUE(finite(t.position()) && finiteQuat(t.rotation()));
                EXPECT_TRUE(finite(f.pos()));
                if (FakeMovingBall* b = fake()) {
                    EXPECT_TRUE(finite(b->transform().position()));
                }
                return holding() != nullptr;
            },
            seconds);
    }
};

// ---- where the coming ball sets off

struct StartCase {
    const char* name;
    glm::vec3 ball;
    // Its sign picks the side the ball comes from: above zero the angle to the goal's direction
    // runs from -130 to 30 degrees, otherwise from -30 to 130.
    float levelBallX;
    Taker taker;
};

TEST(IncomingBall, SetsOffWithinItsRangesAndNeverInTheLastFiveMetresNorOffThePitch) {
    const glm::vec3 door = KickPitch::kDoorPos;
    const StartCase cases[] = {
        {"right half, standing", {6, 0.22f, 30}, 0.4f, Taker::Standing},
        {"left half, standing", {-6, 0.22f, 30}, -0.4f, Taker::Standing},
        {"right half, running", {6, 0.22f, 30}, 0.4f, Taker::Running},
        {"near the goal line, standing", {2, 0.22f, 47}, 0.1f, Taker::Standing},
        {"near the goal line, running", {-2, 0.22f, 47}, -0.1f, Taker::Running},
        {"near the touch line, running", {-31, 0.22f, 30}, 0.9f, Taker::Running},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;  // the runner's second fall-back warns
        const bool runner = c.taker == Taker::Running;
        const glm::vec3 g = glm::normalize(flat(door - c.ball));
        // The point the distances are measured from. The runner's is the ball's own spot on the
        // ground; the standing taker waits half a metre behind it, on the line to the goal.
        const glm::vec3 k = runner ? flat(c.ball) : flat(c.ball) - g * 0.5f;
        // One pass for each seed below the table's size, since a range that is broken by a few
        // draws could slip through a single seed.
        for (int seed = 0; seed < Randomor::kTableSize; ++seed) {
            Randomor r(seed);
            const glm::vec3 p = IncomingBall::startPoint(r, k, c.ball, door, c.levelBallX, c.taker);
            ASSERT_TRUE(finite(p));
            EXPECT_GE(p.y, 1.0f);
            EXPECT_LE(p.y, 3.5f);
            if (runner) {
                EXPECT_LT(std::abs(p.x - door.x), 34.0f) << "seed " << seed;
            }
            const float d = hDistance(p, k);
            // The result does not tell which way it was found, so that is read from the coordinate
            // left unchanged: x after the touch line's fall-back, z after the goal line's. What
            // passes both tests is a direct draw and has to keep the limits below.
            if (runner && std::abs(p.x - k.x) < 1e-4f) {
                // Come along z: the runner's fall-back from beyond the touch line.
                const float dz = std::abs(p.z - k.z);
                EXPECT_TRUE(dz == 0.0f || (dz >= 9.0f && dz <= 11.0f)) << "seed " << seed;
                continue;
            }
            if (std::abs(p.z - k.z) < 1e-4f) {
                // Come along x: the fall-back from the last metres before the goal line.
                EXPECT_GE(d, runner ? 9.0f : 8.0f) << "seed " << seed;
                EXPECT_LE(d, runner ? 11.0f : 10.0f) << "seed " << seed;
                continue;
            }
            EXPECT_LE(p.z, door.z - 5.0f) << "seed " << seed;
            EXPECT_GE(d, 8.0f - 1e-4f) << "seed " << seed;
            EXPECT_LE(d, 10.0f + 1e-4f) << "seed " << seed;
            // Measured from the goal's direction to the ball's start, as seen from the taker. The
            // hundredth of a degree beyond each limit allows for rounding on the way through the
            // vectors.
            const float a = math::signedAngleDegrees(g, flat(p - k), kUp);
            if (c.levelBallX > 0) {
                EXPECT_GE(a, -130.01f) << "seed " << seed;
                EXPECT_LE(a, 30.01f) << "seed " << seed;
            } else {
                EXPECT_GE(a, -30.01f) << "seed " << seed;
                EXPECT_LE(a, 130.01f) << "seed " << seed;
            }
        }
    }
}

TEST(IncomingBall, ABallThatWouldSetOffNearTheGoalLineComesAcrossInstead) {
    const glm::vec3 door = KickPitch::kDoorPos;
    const glm::vec3 ball{3, 0.22f, 45};
    int across = 0;
    for (int seed = 0; seed < Randomor::kTableSize; ++seed) {
        // Two generators with one seed give the same numbers. The first is used up by startPoint
        // and the second repeats its draws by hand, so this test also fixes their order: angle,
        // first distance, the distance across if it is needed, and height. A draw added or moved
        // would upset the comparison.
        Randomor r(seed), copy(seed);
        const glm::vec3 p =
            IncomingBall::startPoint(r, flat(ball), ball, door, 0.4f, Taker::Running);
        // The same draws again, by hand: angle, then the first distance.
        const float angle = copy.Range(-130.0f, 30.0f);
        const glm::vec3 v = math::angleAxisDegrees(angle, kUp) * glm::normalize(flat(door - ball));
        const glm::vec3 first = flat(ball) + v * copy.Range(8.0f, 10.0f);
        // A first point at least 5 m before the goal line is kept, so the remaining draws belong
        // to the other case.
        if (first.z <= door.z - 5.0f) {
            EXPECT_NEAR(hDistance(p, first), 0.0f, 1e-4f) << "seed " << seed;
            continue;
        }
        ++across;
        const float d = copy.Range(9.0f, 11.0f);
        // The angle drawn first still decides the side. From x = 3, a distance of 10 gives x = 13
        // when the first direction pointed to the right, and -7 otherwise.
        EXPECT_NEAR(p.x, ball.x + (v.x > 0 ? d : -d), 1e-4f) << "seed " << seed;
        EXPECT_FLOAT_EQ(p.z, ball.z);
        EXPECT_NEAR(p.y, copy.Range(1.0f, 3.5f), 1e-5f) << "the height is the last draw";
    }
    // Without this count the test would also pass if no seed ever reached the fall-back.
    EXPECT_GT(across, 50) << "the fall-back was met";
}

TEST(IncomingBall, ARunnerAtTheTouchLineGetsHisBallAlongTheLineWithAWarning) {
    const glm::vec3 door = KickPitch::kDoorPos;
    const glm::vec3 ball{-31, 0.22f, 30};
    LogCapture log;
    bool warned = false;
    for (int seed = 0; seed < Randomor::kTableSize && !warned; ++seed) {
        Randomor r(seed);
        // Cleared for each seed, so that a warning found below belongs to the point just drawn.
        log.warnings.clear();
        const glm::vec3 p =
            IncomingBall::startPoint(r, flat(ball), ball, door, 0.9f, Taker::Running);
        if (log.warnings.empty()) continue;
        warned = true;
        EXPECT_EQ(log.warnings.front(), "get you");
        EXPECT_FLOAT_EQ(p.x, ball.x) << "seed " << seed;
        const float dz = std::abs(p.z - ball.z);
        EXPECT_TRUE(dz == 0.0f || (dz >= 9.0f && dz <= 11.0f)) << dz;
    }
    EXPECT_TRUE(warned);
}

// ---- the two takers

TEST(DirectShootAI, WaitsBehindTheBallTurningToTheComingBallAndTakesItAtTheComeTime) {
    Approach<DirectShootAI> a({5, KickPhysics::kBallRadius, 32}, 0.4f, 1.0f);
    const glm::vec3 g = glm::normalize(flat(KickPitch::kDoorPos - a.spot));
    // The scene put him 1 m back along z, so standing half a metre behind the ball on the line to
    // the goal is the state's own work.
    EXPECT_NEAR(hDistance(a.at(), flat(a.spot) - g * 0.5f), 0.0f, 1e-3f);
    // These flags describe the wait. The first and the third have turned round once he holds the
    // ball, as checked below.
    EXPECT_FALSE(a.f.session->isFirstBallReady);
    EXPECT_EQ(a.f.session->lastAction, 2);
    EXPECT_TRUE(a.f.session->isPlayingAni);
    FakeMovingBall* fake = a.fake();
    ASSERT_NE(fake, nullptr);
    const glm::vec3 from = fake->startPos;
    EXPECT_NEAR(glm::length(a.state->playerDir - glm::normalize(flat(from - a.at()))), 0, 1e-3f);
    EXPECT_NEAR(glm::length(fake->targetPos - a.spot), 0.0f, 1e-3f);

    ASSERT_TRUE(a.f.runUntil([&] { return fake->handedOver(); }, 1.5f));
    // The last twentieth of a second of the flight is still to come when it hands over.
    const float left = glm::length(flat(a.f.session->lastBallVel)) * 0.07f;
    EXPECT_GT(left, 0.0f);
    EXPECT_LE(hDistance(a.f.pos(), a.spot), left);
    ASSERT_TRUE(a.untilHeld());
    // One and a half frames of slack, 0.025 s, because the take falls on a frame and not on the
    // exact time.
    EXPECT_NEAR(a.f.engine.clock().time - a.state->_startTime, 1.0, 1.5 / 60.0);
    EXPECT_GT(glm::dot(a.f.kicker->transform().forward(), a.state->playerDir), 0.99f)
        << "he faces where the ball came from";
    EXPECT_FALSE(a.holding()->isRunning);
    EXPECT_EQ(a.f.session->HoldingBallTeamMate().get(), a.f.kicker);
    EXPECT_EQ(a.f.session->lastHitBallPlayer.get(), a.f.kicker);
    EXPECT_TRUE(a.f.session->isFirstBallReady);
    EXPECT_FALSE(a.f.session->isPlayingAni);
    // Still off at the take itself and on 0.05 s later, unlike the runner's, which is on as soon
    // as he holds the ball.
    EXPECT_FALSE(a.f.session->getBallEffect);
    a.f.engine.runFor(0.05f);
    EXPECT_TRUE(a.f.session->getBallEffect) << "the flash follows the take";
}

TEST(DirectShootAI, TheSameRandomStateGivesTheSameComingBall) {
    // A first scene draws the run's table and what is made once for every scene.
    Approach<DirectShootAI>({-4, 0.22f, 28});
    Random::seed(5);
    // The scene is a temporary that ends with this statement, so the start point is copied out of
    // it. The seed is then set again, or the second scene would go on from where the first left
    // the random state.
    const glm::vec3 first = Approach<DirectShootAI>({-4, 0.22f, 28}).fake()->startPos;
    Random::seed(5);
    EXPECT_EQ(Approach<DirectShootAI>({-4, 0.22f, 28}).fake()->startPos, first);
}

TEST(RunToShootAI, RunsInOnTheDiagonalAndMeetsTheBallAtItsSpot) {
    for (float ballX : {0.4f, -0.4f}) {
        SCOPED_TRACE(ballX);
        // The spot lies at x = 4 or -4, on the same side as the level's ball.
        Approach<RunToShootAI> a({ballX * 10, KickPhysics::kBallRadius, 30}, ballX, 1.2f);
        a.withTeammate();
        // 3.5 m for each second of the come time: 4.2 m out, to 0.5 m from the spot; one frame
        // of the run is behind him.
        const float frame = 3.7f / 1.2f / 60.0f;
        const glm::vec3 from = a.at();
        EXPECT_NEAR(hDistance(from, a.spot), 4.2f - frame, 1e-3f);
        EXPECT_LT(from.z, a.spot.z);
        EXPECT_GT((from.x - a.spot.x) * ballX, 0.0f) << "out to the side of the level's ball";
        EXPECT_NEAR(math::angleDegrees(flat(a.spot - from), {0, 0, 1}), 45.0f, 0.01f);
        EXPECT_GT(glm::dot(a.f.kicker->transform().forward(), glm::normalize(flat(a.spot - from))),
                  0.999f);
        EXPECT_EQ(a.f.ani->currentAniName(), "run");
        a.f.engine.runFor(0.6f);
        // While he runs, the state alone moves him: a kinematic body takes no push from forces,
        // and with his collider off he cannot knock the ball away. The collider has to be back
        // once he holds it.
        EXPECT_TRUE(a.f.kicker->getComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(a.f.kicker->getComponent<CapsuleCollider>()->enabled());
        // 0.6 s is half of the 1.2 s come time, so half of the 3.7 m run, 1.85 m, should be done.
        EXPECT_NEAR(hDistance(a.at(), from), 3.7f * 0.5f, 0.1f) << "a steady run";

        ASSERT_TRUE(a.untilHeld());
        EXPECT_NEAR(a.f.engine.clock().time - a.state->_startTime, 1.2, 1.5 / 60.0);
        EXPECT_NEAR(hDistance(from, a.at()), 3.7f - frame, 1e-3f);
        EXPECT_NEAR(hDistance(a.at(), a.spot), 0.5f, 1e-3f);
        EXPECT_TRUE(a.holding()->isRunning);
        EXPECT_TRUE(a.f.kicker->getComponent<CapsuleCollider>()->enabled());
        EXPECT_TRUE(a.f.session->isFirstBallReady);
        EXPECT_TRUE(a.f.session->getBallEffect);
        EXPECT_FALSE(a.f.session->shooted) << "with a teammate on the pitch he never dribbles";
    }
}

// The zone is read from the ball's height as he takes it: the standing taker measures from the
// ground against a quarter and a half of his height, the runner from his feet against 0.45 and
// 0.65 of it.
TEST(Approach, TheBallsHeightChoosesTheBodyZoneThatTakesIt) {
    struct Case {
        bool runner;
        float share;  // of his height
        TouchPoint zone;
    };
    // The shares lie on either side of the limits. 0.3 of his height is MIDDLE for the standing
    // taker and LOW for the runner, so a mix-up of the two scales would show.
    const Case cases[] = {
        {false, 0.2f, TouchPoint::LOW},   {false, 0.3f, TouchPoint::MIDDLE},
        {false, 0.6f, TouchPoint::HIGH},  {true, 0.3f, TouchPoint::LOW},
        {true, 0.5f, TouchPoint::MIDDLE}, {true, 0.7f, TouchPoint::HIGH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.runner ? "runner " : "standing ") + std::to_string(c.share));
        // Takes either kind of approach, as the two states make different types. An ASSERT that
        // fails in here leaves just this lambda, and the next case still runs.
        auto check = [&](auto& a) {
            FakeMovingBall* fake = a.fake();
            // The real ball is lifted only after the coming ball has handed over to it, so the
            // flight cannot undo the height set here.
            ASSERT_TRUE(a.f.runUntil([&] { return fake->handedOver(); }, 2.0f));
            const float tall = a.f.kicker->template getComponent<CapsuleCollider>()->height();
            glm::vec3 b = a.f.pos();
            b.y = c.share * tall;
            a.f.place(b);
            ASSERT_TRUE(a.untilHeld());
            EXPECT_EQ(a.holding()->touchPoint, c.zone);
        };
        if (c.runner) {
            Approach<RunToShootAI> a({3, 0.22f, 30});
            a.withTeammate();
            check(a);
        } else {
            Approach<DirectShootAI> a({3, 0.22f, 30});
            check(a);
        }
    }
}

TEST(Approach, AnAwkwardSpotLeavesEveryPartANumber) {
    // On the goal's point the direction to the goal has no length; at the corner flag the ball
    // can only come along one axis.
    for (glm::vec3 spot :
         {glm::vec3(0, 0.22f, 50.5f), glm::vec3(33.5f, 0.22f, 50), glm::vec3(-33.5f, 3, 20)}) {
        SCOPED_TRACE(spot.x);
        LogCapture log;
        {
            // The braces end this scene before the runner's is built, so the two engines do not
            // live side by side.
            Approach<DirectShootAI> a(spot);
            EXPECT_TRUE(a.untilHeld());
        }
        {
            Approach<RunToShootAI> a(spot, -0.9f);
            EXPECT_TRUE(a.untilHeld());
        }
    }
}

// ---- the runner's dribble

struct RoomCase {
    const char* name;
    // Applied to the finished scene, just before the question is put.
    std::function<void(Approach<RunToShootAI>&)> change;
    bool room;
};

TEST(RunToShootAI, HasRoomToDribbleOnlyAloneOnTheGroundFacingUpAndClearOfDefenders) {
    // Puts a defender at a distance from the runner, in a direction turned by so many degrees from
    // the way he faces; 0 is straight ahead.
    auto defenderAt = [](Approach<RunToShootAI>& a, float distance, float degrees) {
        GameObject* d = KickFigure::player({"defender", false, false, 3});
        const glm::vec3 dir =
            math::angleAxisDegrees(degrees, kUp) * a.f.kicker->transform().forward();
        d->transform().setPosition(a.at() + flat(dir) * distance);
        // The coordinator's list as it stands once he has sorted it.
        a.f.engine.createObject("status")->addComponent<GameStatus>();
        // Entered by hand because no frame runs between this and the question, so nothing else
        // could fill the list in time.
        GameStatus::instance->enemeys.emplace_back(d);
    };
    // Each row starts from the same scene, in which he has room, and changes one thing. The
    // defender rows close in on the limits: 6 m ahead blocks him, while 8 m ahead or 40 degrees
    // aside at 6 m does not.
    const RoomCase cases[] = {
        {"alone and clear", [](auto&) {}, true},
        {"with a teammate", [](auto& a) { a.withTeammate(); }, false},
        {"in the academy", [](auto&) { GameSession::mode = GameMode::ACADEMY; }, false},
        {"off the ground",
         [](auto& a) {
             a.f.kicker->transform().translate({0, 0.3f, 0});
         },
         false},
        {"the ball above 2.2 m", [](auto& a) { a.f.place(a.f.pos() + glm::vec3(0, 2.2f, 0)); },
         false},
        {"0.7 m past the ball",
         [](auto& a) {
             glm::vec3 p = a.at();
             p.z = a.f.pos().z + 0.7f;
             a.f.kicker->transform().setPosition(p);
         },
         false},
        {"turned 80 degrees off the goal end",
         [](auto& a) { a.f.kicker->transform().setRotation(math::angleAxisDegrees(80, kUp)); },
         false},
        {"a defender 6 m straight ahead", [&](auto& a) { defenderAt(a, 6, 0); }, false},
        {"a defender 6 m away at 40 degrees", [&](auto& a) { defenderAt(a, 6, 40); }, true},
        {"a defender 8 m straight ahead", [&](auto& a) { defenderAt(a, 8, 0); }, true},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        Approach<RunToShootAI> a({-5, 0.22f, 25}, -0.4f, 5.0f);  // a long run: still on his way
        // Set before the change so that the academy row can replace it, and again after the
        // question, because the mode is static and would stay with the rows that follow.
        GameSession::mode = GameMode::CHALLANGE;
        c.change(a);
        EXPECT_EQ(a.state->roomToDribble(), c.room);
        GameSession::mode = GameMode::CHALLANGE;
    }
}

TEST(RunToShootAI, ARunnerWithRoomCarriesTheBallOneRunAlongHisFacingThenShoots) {
    Random::seed(7);
    Approach<RunToShootAI> a({-5, 0.22f, 25}, -0.4f, 1.0f);
    // With no teammate and no defender near, the run ends in a DribbleAI first and not straight in
    // a ShootAI.
    ASSERT_TRUE(a.f.runUntil([&] { return a.f.state<DribbleAI>() != nullptr; }, 1.5f));
    const DribbleAI* dribble = a.f.state<DribbleAI>();
    // A single run is allowed, so the wait below must end with him holding the ball for his shot.
    EXPECT_EQ(dribble->maxDribbleNum, 1);
    EXPECT_TRUE(dribble->fromRunToShootAI);
    EXPECT_TRUE(a.f.session->shooted) << "the ball is in play while he carries it";
    EXPECT_EQ(a.f.session->HoldingBallTeamMate().get(), a.f.kicker);
    // Place and facing are taken as the carry begins, since the length and direction of his run
    // are measured against them below.
    const glm::vec3 met = a.at();
    const glm::vec3 facing = flat(a.f.kicker->transform().forward());

    ASSERT_TRUE(a.untilHeld());
    const glm::vec3 ran = flat(a.at() - met);
    EXPECT_GT(glm::length(ran), 3.0f);
    // A cosine above 0.99 keeps his path within about 8 degrees of that facing.
    EXPECT_GT(glm::dot(glm::normalize(ran), glm::normalize(facing)), 0.99f) << "along his facing";
    EXPECT_FALSE(a.f.session->isDribble);
}

}  // namespace
}  // namespace brv::test
