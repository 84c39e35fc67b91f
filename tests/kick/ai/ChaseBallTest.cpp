// Figures meeting the moving ball: which point of its path they steer to, and that they get
// there in time.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../ball/KickField.hpp"
#include "kick/ai/status/ChaseBallControler.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/KickFigure.hpp"

namespace brv::test {
namespace {

// Steps the chase once a frame, as a chasing state does.
struct Chaser : Component {
    ChaseBallControler chase;
    void update() override { chase.Update(false); }
};

struct ChaseField : KickField {
    GameObject* figure = nullptr;

    ChaseField(glm::vec3 at, glm::vec3 facing) {
        session->shooted = true;  // the ball flies under its own rules
        figure = KickFigure::player({"chaser", false, false, 2});
        figure->transform().setPosition(at);
        figure->transform().setRotation(Transform::lookRotation(facing));
        engine.runFrames(2);
    }
    ChaseBallControler& chase(RoleEnum role) {
        auto* c = figure->addComponent<Chaser>();
        c->chase.init(*figure->getComponent<BasePlayer>(), *ball, 5.0f, role);
        return c->chase;
    }
    void send(glm::vec3 from, glm::vec3 v) {
        place(from);
        body->setVelocity(v);
    }
    // One step on the path as it stands now, the prediction brought up to date first.
    glm::vec3 stepOnce(ChaseBallControler& c) {
        predict->predict();
        c.Update(false);
        return c.lastTarget();
    }
    float flatDistanceToBall() const {
        glm::vec3 d = pos() - figure->transform().position();
        return glm::length(glm::vec3(d.x, 0, d.z));
    }
};

TEST(ChaseBall, TakesItsFiguresHeightToThePredictor) {
    ChaseField f({2, 0, 29}, {0, 0, 1});
    ChaseBallControler& c = f.chase(RoleEnum::FORWARD);
    EXPECT_FLOAT_EQ(c.playerTall, KickFigure::kPlayerHeight + 0.25f);
    EXPECT_FLOAT_EQ(f.predict->playerTall, c.playerTall);
    EXPECT_FLOAT_EQ(c.gravity, -11.0f);
}

TEST(ChaseBall, ADefenderGoesForTheHighPointOfALob) {
    ChaseField f({2, 0, 29}, {0, 0, 1});
    ChaseBallControler& c = f.chase(RoleEnum::DEFENDER);
    f.send({0, 5, 20}, {0, 2, 8});
    const glm::vec3 target = f.stepOnce(c);
    const BallDropPoint& high = f.predict->getDropPoint(BallDropPointType::FIRST_HIGH);
    ASSERT_GT(high.reachTime, 0.0f);
    EXPECT_NEAR(glm::distance(target, high.pos), 0.0f, 1e-4f);
    // He is there, within his reach, when the ball comes down to head height.
    const bool down = f.runUntil([&] { return f.pos().y < c.playerTall; }, 2.0f);
    ASSERT_TRUE(down);
    EXPECT_LT(f.flatDistanceToBall(), 2.0f * c.playerRadius);
}

TEST(ChaseBall, AForwardMeetsALobEarlierOnItsWayDown) {
    ChaseField f({2, 0, 29}, {0, 0, 1});
    ChaseBallControler& c = f.chase(RoleEnum::FORWARD);
    f.send({0, 5, 20}, {0, 2, 8});
    const glm::vec3 target = f.stepOnce(c);
    // A point of the ball's own forecast below his height, short of the landing.
    const BallDropPoint& landing = f.predict->getDropPoint(BallDropPointType::FIRST);
    EXPECT_LE(target.y, c.playerTall);
    EXPECT_NEAR(target.x, 0.0f, 1e-4f);
    EXPECT_LT(target.z, landing.pos.z);
    EXPECT_GT(target.z, 20.0f);
}

TEST(ChaseBall, ALobLandingBehindTheGoalIsChasedOnTheGroundAndNotPastTheLine) {
    ChaseField f({2, 0, 48}, {0, 0, 1});
    ChaseBallControler& c = f.chase(RoleEnum::FORWARD);
    f.send({0, 5, 45}, {0, 2, 12});
    const glm::vec3 target = f.stepOnce(c);
    ASSERT_GT(f.predict->getDropPoint(BallDropPointType::FIRST_HIGH).pos.z, 51.5f);
    EXPECT_FLOAT_EQ(target.y, 5.0f);  // a ground-path point keeps the ball's height
    EXPECT_FLOAT_EQ(target.z, 50.0f);
}

TEST(ChaseBall, ABallRollingStraightAtHimIsMetByAStepForward) {
    ChaseField f({0, 0, 30}, {0, 0, -1});
    ChaseBallControler& c = f.chase(RoleEnum::FORWARD);
    f.send({0, 0.22f, 28.5f}, {0, 0, 3});
    const glm::vec3 target = f.stepOnce(c);
    // One unit ahead of him, a frame's share of the way toward the ball.
    EXPECT_NEAR(glm::distance(target, glm::vec3(0, 0, 29)), 0.0f, 0.02f);
    EXPECT_LT(target.z, 29.0f);
}

TEST(ChaseBall, AFigureCutsOffABallRollingAcrossHim) {
    ChaseField f({0, 0, 30}, {0, 0, 1});
    f.chase(RoleEnum::FORWARD);
    f.send({-12, 0.22f, 34}, {7, 0, 0});
    float nearest = 1e9f;
    f.runUntil(
        [&] {
            nearest = std::min(nearest, f.flatDistanceToBall());
            return false;
        },
        3.0f);
    // Ball and body touch at 0.52 m between centres.
    EXPECT_LT(nearest, 0.7f);
}

}  // namespace
}  // namespace brv::test
