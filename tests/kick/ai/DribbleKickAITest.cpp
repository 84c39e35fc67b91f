// The kicker who dribbles onto the ball: where he starts, how he arrives, and which shot the
// drag gives him then.
#include <gtest/gtest.h>

#include <cmath>

#include "KickerField.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/kicker/DribbleKickAI.hpp"

namespace brv::test {
namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// The base scene gets the ball's spot on the ground, then place() sets the ball at its full
// height. The component is added only after that, so his run is laid out around the ball's final
// place.
struct Dribbler : KickerField {
    DribbleKickAI* dribbler = nullptr;
    glm::vec3 spot;
    glm::vec3 startedAt;
    explicit Dribbler(glm::vec3 ballSpot) : KickerField(KickPhysics::kBallRadius, flat(ballSpot)) {
        place(ballSpot);
        spot = ballSpot;
        dribbler = kicker->addComponent<DribbleKickAI>();
        engine.runFrames(1);  // his start-up puts him at the start of his run
        startedAt = kicker->transform().position();
    }
    glm::vec3 at() const { return kicker->transform().position(); }
    // A throwaway DribbleKickAI supplies the default duration; the extra 0.1 s carries the run
    // past its end.
    void arrive() { engine.runFor(DribbleKickAI{}.duration + 0.1f); }
};

TEST(DribbleKickAI, ComesInFromFourMetresAtAnAngleFromTheNearSide) {
    Dribbler f({-5, 0.22f, 30});
    EXPECT_NEAR(glm::distance(f.startedAt, flat(f.spot)), 4.0f, 1e-3f);
    // The goal lies toward greater z, so a smaller z puts him behind the ball.
    EXPECT_LT(f.startedAt.z, f.spot.z);
    EXPECT_LT(f.startedAt.x, f.spot.x) << "left of the goal he comes from further left";
    EXPECT_FLOAT_EQ(f.kicker->find("body/dribble")->transform().localScale().x, -1.0f);
    EXPECT_TRUE(f.session->isDribble);
    EXPECT_FALSE(f.session->isFirstBallReady);
    EXPECT_EQ(f.session->lastAction, 3);
    EXPECT_EQ(f.ani->currentAniName(), "slow_run");
    EXPECT_NE(f.dribbler->fakeBall.get(), nullptr);

    f.arrive();
    EXPECT_NEAR(glm::distance(f.at(), flat(f.spot)), 0.65f, 1e-3f);
    EXPECT_TRUE(f.session->isFirstBallReady);
    EXPECT_FALSE(f.session->isDribble);
    EXPECT_EQ(f.ani->currentAniName(), "dribble");
    // 0.999 allows about 2.6 degrees between his facing and the line from his start to the ball.
    EXPECT_GT(glm::dot(f.kicker->transform().forward(), glm::normalize(flat(f.spot) - f.startedAt)),
              0.999f);
}

TEST(DribbleKickAI, TheSameSeedGivesTheSameApproach) {
    Random::seed(11);
    const glm::vec3 first = Dribbler({4, 0.22f, 32}).startedAt;
    // Seeded again because the first Dribbler drew from the shared generator; otherwise the second
    // approach would continue the sequence.
    Random::seed(11);
    EXPECT_EQ(Dribbler({4, 0.22f, 32}).startedAt, first);
}

TEST(DribbleKickAI, NextToTheTouchLineHeComesStraightFromBehind) {
    Dribbler f({-33.7f, 0.22f, 30});
    // 30 - 4 = 26 with x unchanged: the run keeps its 4 m length but loses its sideways angle.
    EXPECT_NEAR(glm::distance(f.startedAt, glm::vec3(-33.7f, 0, 26)), 0.0f, 1e-3f);
}

TEST(DribbleKickAI, ShootsLowCurledOrWithTheHeelAndRunsOnAfterTheBall) {
    struct Case {
        const char* name;
        // Measured from the way he faces on arrival, minus being left; 170 points almost straight
        // back.
        float side;  // the shot's angle to his right, degrees
        const char* animation;
    };
    const Case cases[] = {
        {"a tap right of centre with the shot to his left curls it", -30, "shoot_free"},
        {"the same tap with the shot to his right does not", 30, "shoot_low"},
        {"a shot back past him", 170, "shoot_heel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dribbler f({-5, 0.22f, 30});
        f.arrive();
        const glm::vec3 fwd = f.kicker->transform().forward();
        const glm::vec3 dir =
            glm::angleAxis(glm::radians(c.side), glm::vec3(0, 1, 0)) * glm::normalize(flat(fwd));
        // Power and touch point are the same in each case, so the direction alone decides between
        // the three animations.
        f.drag(dir, 0.5f, {0.5f, 0});
        const bool heel = std::string(c.animation) == "shoot_heel";
        if (!heel) {
            EXPECT_NEAR(glm::distance(f.kicker->getComponent<Rigidbody>()->velocity(), dir * 3.0f),
                        0.0f, 1e-3f);
        }
        f.runUntil([&] { return f.release.has_value(); }, 1.0f);
        // Ends the test before release is dereferenced if no shot came within 1 s.
        ASSERT_TRUE(f.release);
        EXPECT_EQ(f.release->animation, c.animation);
    }
}

}  // namespace
}  // namespace brv::test
