#include <gtest/gtest.h>

#include "KickField.hpp"

namespace brv::test {
namespace {

constexpr float kG = -11.0f;

TEST(MovePredict, CrossingOfAHeightFollowsTheClosedForm) {
    MovePredict predict;
    BallDropPoint dp;
    // Never reaches 5 m: time 0 and the ball's own ground position at that height.
    predict.getDropPoint(5.0f, {1, 1, 2}, {3, 1, 4}, kG, dp, true);
    EXPECT_EQ(dp.reachTime, 0.0f);
    EXPECT_EQ(dp.pos, glm::vec3(1, 5, 2));
    // Touching the height once (the top of the arc): the single root -v.y / g.
    predict.getDropPoint(6.0f, {0, 0.5f, 0}, {0, 11, 0}, kG, dp, true);
    EXPECT_NEAR(dp.reachTime, 1.0f, 1e-5f);
    // Above the height and falling: the earlier root lies in the past.
    predict.getDropPoint(1.0f, {0, 3, 0}, {0, -2, 0}, kG, dp, false);
    EXPECT_LT(dp.reachTime, 0.0f);
    // Straight up and down: no horizontal drift and no drag term.
    predict.getDropPoint(0.0f, {4, 2, 7}, {0, 5, 0}, kG, dp, true);
    EXPECT_EQ(dp.pos.x, 4.0f);
    EXPECT_EQ(dp.pos.z, 7.0f);
    // A flight: time from the quadratic, drag against the travel, the bounce reflected.
    const glm::vec3 p{0, 1, 0}, v{6, 8, 8};
    predict.getDropPoint(0.0f, p, v, kG, dp, true);
    const float t = (8.0f + std::sqrt(64.0f + 22.0f)) / 11.0f;
    EXPECT_NEAR(dp.reachTime, t, 1e-5f);
    EXPECT_NEAR(dp.pos.x, 6 * t - 0.5f * 0.02f * 0.6f * t * t, 1e-4f);
    EXPECT_NEAR(dp.pos.z, 8 * t - 0.5f * 0.02f * 0.8f * t * t, 1e-4f);
    EXPECT_NEAR(dp.reachVel.y, -0.75f * (8 + kG * t), 1e-4f);
    EXPECT_EQ(dp.reachVel.x, 6.0f);
}

TEST(MovePredict, ARestingBallIsPredictedFromItsFirstFrame) {
    KickField f;
    // Before any flight step the ball's gravity is already 11, so no record divides by zero.
    EXPECT_EQ(f.ball->realGravity(), 11.0f);
    for (auto type : {BallDropPointType::FIRST, BallDropPointType::SECOND,
                      BallDropPointType::FIRST_HIGH, BallDropPointType::BOUNCE_HEAD}) {
        const BallDropPoint& dp = f.predict->getDropPoint(type);
        EXPECT_TRUE(finite(dp.pos) && finite(dp.reachVel) && std::isfinite(dp.reachTime));
    }
    // A resting ball never reaches head height.
    EXPECT_EQ(f.predict->getDropPoint(BallDropPointType::FIRST_HIGH).reachTime, 0.0f);
    EXPECT_NEAR(f.predict->getDropPoint(BallDropPointType::FIRST).pos.z, f.pos().z, 1e-4f);
}

// The predicted crossing of the contact height against the real first landing, over a table
// of shots: from the launch for straight shots; a curling ball, whose bend the closed form
// leaves out, from half a second before it lands.
TEST(MovePredict, LandingPredictionMatchesTheFlight) {
    struct Shot {
        glm::vec3 from;
        glm::vec3 dir;
        float power;
        glm::vec2 tap;
        float before;  // seconds before the landing at which the prediction is checked
    } shots[] = {
        {{0, 0, 10}, {0, 0, 1}, 1.0f, {0, -0.2f}, 99},
        {{0, 0, -50}, {0, 0, 1}, 1.0f, {0, -0.4f}, 99},
        {{5, 0, 0}, {0.6f, 0, 0.8f}, 0.6f, {0, -0.5f}, 99},
        {{0, 0, -60}, {0, 0, 1}, 0.3f, {0, -1}, 99},
        {{-10, 0, 0}, {0.8f, 0, 0.6f}, 0.8f, {0, -0.3f}, 99},
        {{0, 0, 0}, {0, 0, 1}, 0.1f, {0, -0.7f}, 99},
        {{0, 0, -20}, {0, 0, 1}, 1.0f, {0.6f, -0.3f}, 0.5f},
        {{0, 0, -20}, {0, 0, 1}, 0.7f, {-1, -0.5f}, 0.5f},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.tap.y);
        KickField f;
        f.place(s.from + glm::vec3(0, KickPhysics::kBallRadius, 0));
        f.engine.step();
        f.kick(s.dir, s.power, s.tap);
        std::vector<std::pair<double, glm::vec3>> predictions;  // (made at, landing point)
        while (!f.ball->grounded && predictions.size() < 600) {
            f.engine.step();
            const BallDropPoint& dp = f.ball->getDropPoint(KickPhysics::kBallRadius);
            predictions.push_back({f.engine.clock().time, dp.pos});
        }
        ASSERT_TRUE(f.ball->grounded);
        const double landedAt = f.engine.clock().time;
        glm::vec3 predicted = predictions.front().second;
        for (auto& [madeAt, point] : predictions)
            if (madeAt <= landedAt - s.before) predicted = point;
        const glm::vec3 landed = f.pos();
        const float error = glm::length(glm::vec2(predicted.x - landed.x, predicted.z - landed.z));
        const float range = glm::length(glm::vec2(landed.x - s.from.x, landed.z - s.from.z));
        EXPECT_LT(error, 0.3f + 0.01f * range);
    }
}

}  // namespace
}  // namespace brv::test
