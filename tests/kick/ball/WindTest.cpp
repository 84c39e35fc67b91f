/*
 * Checks the wind's push on a flying ball and the panel that displays the wind. The mode and the
 * level are static session state that selects the wind, so the tests set them before the engine
 * steps the wind object or the panel. The ball tests compare velocities, and the panel tests read
 * the rotations of the arrow and the fan.
 */
#include <gtest/gtest.h>

#include "KickField.hpp"
#include "kick/ball/WindAffectBall.hpp"
#include "kick/ball/WindPanel.hpp"

namespace brv::test {
namespace {

// A ball thrown straight along +z, 4 m up, without gravity; returns the wind's object.
WindAffectBall* windOver(KickField& f, int level) {
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(level);
    auto* wind = f.engine.createObject("wind")->addComponent<WindAffectBall>();
    f.place({0, 4, 0});
    // This step starts the wind object, so windVel can be read afterwards. The speed is set only
    // after it, which keeps this step's push out of the measured drift.
    f.engine.step();
    f.body->setVelocity({0, 0, 10});
    return wind;
}

TEST(Wind, PushesTheBallInTheAirAlongTheLevelsWind) {
    KickField f;
    WindAffectBall* wind = windOver(f, 11);  // a windy table level
    const glm::vec3 w = wind->windVel;
    // Without this check a calm level would make both drift and expectation zero, and the test
    // would prove nothing.
    ASSERT_GT(glm::length(w), 0.1f);
    f.engine.runFrames(60);  // 50 physics steps of 0.02 s
    const glm::vec3 drift = f.body->velocity() - glm::vec3(0, 0, 10);
    // The change of speed is force times time over mass; 50 steps of 0.02 s make exactly 1 s, so
    // the time drops out.
    const glm::vec3 expected = w * WindAffectBall::kForcePerWind / KickPhysics::kBallMass;
    EXPECT_NEAR(glm::length(drift - expected), 0.0f, 0.02f * glm::length(expected));
    // Dribbling keeps the wind off; near the ground it does not act.
    f.ball->affectByWind = false;
    glm::vec3 v = f.body->velocity();
    f.engine.runFrames(6);
    EXPECT_EQ(f.body->velocity(), v);
    f.ball->affectByWind = true;
    f.place({0, KickPhysics::kBallRadius + 0.5f, 0});
    EXPECT_EQ(wind->heightFactor(), 0.0f);
}

TEST(Wind, ACalmLevelSwitchesTheWindOff) {
    KickField f;
    WindAffectBall* wind = windOver(f, 1);
    f.engine.runFrames(30);
    EXPECT_FALSE(wind->gameObject().activeSelf());
    EXPECT_EQ(f.body->velocity(), glm::vec3(0, 0, 10));
}

}  // namespace
}  // namespace brv::test

namespace brv::test {
namespace {

TEST(WindPanel, PointsTheArrowAlongTheWindAndTurnsTheFanByItsStrength) {
    KickField f;
    GameSession::mode = GameMode::REPLAY;
    GameSession::isReplay = true;
    WindPanel::replayWind = glm::vec3(0, 0, 0.5f);  // the recording's: along +z
    GameObject* panel = f.engine.createObject("windPanel");
    auto* wind = panel->addComponent<WindPanel>();
    wind->arrow = f.engine.createObject("arrow", panel);
    wind->fan = f.engine.createObject("fan", panel);
    f.engine.runFor(1.0f);
    // The arrow's local x axis should end up along +y, so wind along +z is drawn pointing up the
    // panel.
    const glm::vec3 arrowRight = wind->arrow->transform().localRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::length(arrowRight - glm::vec3(0, 1, 0)), 0.0f, 1e-5f);  // 90 degrees
    const glm::quat fan = wind->fan->transform().localRotation();
    // The angle carries no sign, so this checks how far the fan turned and not which way. One
    // frame turns it about 0.9 degrees, so the tolerance allows for a frame more or less.
    EXPECT_NEAR(glm::degrees(glm::angle(fan)), 55.0f, 1.5f);  // 0.5 * 110 in a second
}

TEST(WindPanel, HidesWithoutWind) {
    KickField f;
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(1);
    GameObject* panel = f.engine.createObject("windPanel");
    panel->addComponent<WindPanel>();
    f.engine.step();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace brv::test
