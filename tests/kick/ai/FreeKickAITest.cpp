// The set-piece taker: 4 m behind the ball on the line of the aim, following the drag, a step
// aside for a curled shot, and a run-up that strikes the ball from 1 m.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../setup/BuiltKickScene.hpp"
#include "KickerField.hpp"
#include "kick/ai/kicker/FreeKickAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv::test {
namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

glm::vec3 turned(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

struct Taker : KickerField {
    FreeKickAI* taker = nullptr;
    glm::vec3 spot;
    Taker() : KickerField(KickPhysics::kBallRadius, {3, 0, 28}) {
        spot = pos();
        taker = hold<FreeKickAI>();
    }
    glm::vec3 at() const { return kicker->transform().position(); }
    // The aim toward the goal, turned to the right by that angle.
    glm::vec3 aim(float degrees) const {
        return turned(glm::normalize(flat(KickPitch::kDoorPos - spot)), degrees);
    }
};

TEST(FreeKickAI, StandsFourMetresBehindTheBallFacingIt) {
    Taker f;
    const glm::vec3 away = glm::normalize(flat(f.spot - KickPitch::kDoorPos));
    EXPECT_NEAR(glm::distance(f.at(), flat(f.spot) + away * 4.0f), 0.0f, 1e-3f);
    EXPECT_EQ(f.ani->currentAniName(), "freekick_stand");
    EXPECT_EQ(f.pos(), f.spot) << "the ball stays where it lies";
    EXPECT_EQ(f.session->lastAction, 1);
    EXPECT_EQ(f.session->HoldingBallTeamMate().get(), f.kicker);
    f.engine.runFor(1.5f);
    EXPECT_GT(glm::dot(f.kicker->transform().forward(), -away), 0.99f);
}

TEST(FreeKickAI, FollowsTheAimAndStepsAsideForACurledShot) {
    Taker f;
    // Aiming to the right puts him behind the ball to the left of the aim line.
    f.session->shootDir = f.aim(20);
    f.session->powerPercent = 0.5f;
    f.engine.runFor(1.5f);
    const glm::vec3 expected = flat(f.spot) - f.aim(20) * 4.0f;
    EXPECT_NEAR(glm::distance(f.at(), expected), 0.0f, 1e-3f);
    EXPECT_LT(f.at().x, f.spot.x - f.aim(0).x * 4.0f);
    EXPECT_GT(glm::dot(f.kicker->transform().forward(), f.aim(20)), 0.99f);

    // A tap right of the centre steps him 40 degrees round, and he no longer follows the aim.
    f.session->touchPoint = {0.5f, 0};
    f.taker->setPosForCurveShot();
    const glm::vec3 curled = flat(f.spot) + turned(-f.aim(20), 40) * 4.0f;
    EXPECT_NEAR(glm::distance(f.at(), curled), 0.0f, 1e-3f);
    f.session->shootDir = f.aim(-10);
    f.engine.runFrames(10);
    EXPECT_NEAR(glm::distance(f.at(), curled), 0.0f, 1e-3f);
}

TEST(FreeKickAI, RunsUpAndStrikesTheBallFromAMetre) {
    Taker f;
    f.session->shootDir = f.aim(0);
    f.session->powerPercent = 0.8f;
    f.engine.runFrames(5);
    f.drag(f.aim(0), 0.8f, {0.1f, -0.3f});
    EXPECT_EQ(f.ani->currentAniName(), "run");
    float runSpeed = 0.0f, strikeDistance = -1.0f;
    f.runUntil(
        [&] {
            if (f.taker->shootAniName().empty())
                runSpeed = glm::length(f.kicker->getComponent<Rigidbody>()->velocity());
            else if (strikeDistance < 0.0f)
                strikeDistance = glm::distance(f.at(), f.spot);
            return f.release.has_value();
        },
        2.0f);
    ASSERT_TRUE(f.release);
    EXPECT_NEAR(runSpeed, 0.9f * f.kicker->getComponent<BasePlayer>()->maxSpd, 0.05f);
    EXPECT_LE(strikeDistance, 1.05f);
    EXPECT_EQ(f.release->animation, "shoot_low");
    EXPECT_GT(glm::dot(glm::normalize(flat(f.release->velocity)), f.aim(0)), 0.99f);
}

TEST(FreeKickAI, NearTheSideLineHeStaysInsideTheCamerasView) {
    leagueCareer();
    LevelDataCondition c;
    c.kickType = KickType::FREEKICK;
    LeagueLevelManager::generate(c);
    GameSession::mode = GameMode::LEAGUE;
    BuiltKickScene scene;
    scene.engine.runFrames(3);
    ACam* cam = InitScene::instance->enableCam();
    GameObject* kicker = GameSession::instance->teamMates.front().get();
    GameObject* ball = InitScene::instance->ball.get();
    ASSERT_NE(kicker->getComponent<FreeKickAI>(), nullptr);
    // The ball near the left edge of the view, the aim across to the right: his spot behind
    // the ball would lie outside the picture.
    glm::vec3 b = ball->transform().position();
    b.x = cam->getMinX(b.z) + 1.0f;
    ball->transform().setPosition(b);
    GameSession::instance->shootDir = glm::normalize(glm::vec3(1, 0, 0.3f));
    GameSession::instance->powerPercent = 0.5f;
    scene.engine.runFrames(2);
    const glm::vec3 p = kicker->transform().position();
    EXPECT_NEAR(p.x, cam->getMinX(p.z) + FreeKickAI::kViewMargin, 1e-3f);
}

}  // namespace
}  // namespace brv::test
