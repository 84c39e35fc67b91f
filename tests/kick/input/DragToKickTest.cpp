// The two gestures of a kick through the engine's Input: a drag commits direction and power,
// and a tap on the enlarged ball launches the shot with the tapped contact point. Then the
// inputs a player can get wrong, each of which must leave the attempt playable.
#include <gtest/gtest.h>

#include "KickInputScene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/services/Settings.hpp"
#include "kick/effects/DashLine.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/ShootDirection.hpp"
#include "kick/scene/KickPitch.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "support/KickShoes.hpp"

namespace brv::test {
namespace {

// The ground length of a drag from the ball straight down the screen.
float groundLength(KickInputScene& s, float points) {
    const glm::vec2 at = s.ballOnScreen();
    return glm::length(s.dragInput->groundPoint(at - glm::vec2(0, points)) -
                       s.dragInput->groundPoint(at));
}

TEST(DragToKick, ADragCommitsDirectionAndPowerByItsLength) {
    for (float points : {60.0f, 120.0f, 260.0f}) {
        SCOPED_TRACE(points);
        KickInputScene s;
        ASSERT_GT(s.ballOnScreen().y - points, 60.0f) << "the finger stays clear of the edge";
        const float length = groundLength(s, points);
        s.dragBack(points);
        EXPECT_TRUE(s.session().powerAndDirSelected);
        // Dragged toward the camera, so the kick goes toward the goal (+z).
        EXPECT_NEAR(s.session().shootDir.z, 1.0f, 1e-3f);
        EXPECT_NEAR(s.session().shootDir.y, 0.0f, 1e-6f);
        EXPECT_NEAR(s.session().powerPercent, std::min(length, 7.0f) / 7.0f, 0.02f);
        EXPECT_FALSE(s.session().superPower) << "no super power outside career matches";
        EXPECT_TRUE(s.dragInput->isDone());
        EXPECT_FALSE(s.dragInput->lineRender()->shown());
        ASSERT_NE(s.panel(), nullptr) << "the contact overlay opens";
        EXPECT_FALSE(s.session().shooted);
    }
}

TEST(DragToKick, ASidewaysDragAimsTheOtherWay) {
    KickInputScene s;
    const glm::vec2 at = s.ballOnScreen();
    s.drag(at, at + glm::vec2(-150, -150));  // down and to the left
    const glm::vec3 d = s.session().shootDir;
    EXPECT_GT(d.x, 0.2f) << "the kick goes right";
    EXPECT_GT(d.z, 0.2f);
    EXPECT_NEAR(glm::length(d), 1.0f, 1e-4f);
}

TEST(DragToKick, TheLineFollowsTheFingerAndRedrawsAsItLengthens) {
    KickInputScene s;
    const glm::vec2 at = s.ballOnScreen();
    s.input().pointerDown(0, at);
    s.engine.step();
    s.input().pointerMove(0, at - glm::vec2(0, 200));
    s.engine.step();
    LineRender* line = s.dragInput->lineRender();
    EXPECT_TRUE(line->shown());
    EXPECT_GT(line->to().z, line->from().z) << "drawn from the ball forward";
    const glm::vec4 weak = line->startColor();
    s.input().pointerMove(0, at - glm::vec2(0, 600));
    s.engine.step();
    EXPECT_NE(line->startColor(), weak) << "the colour moves toward full power";
    EXPECT_TRUE(s.dragInput->isDragingBall());
    EXPECT_FALSE(s.session().powerAndDirSelected) << "nothing is committed while held";
}

// A career match's free kick, in shoes that give super power.
void superPowerMatch(Engine& engine) {
    wearShoes(kSuperPowerShoes);
    engine.createObject("match")->addComponent<MatchSimulator>();
    leagueFreeKick();
}

TEST(DragToKick, PastOneAndAHalfLengthsTheShoesGiveSuperPower) {
    KickInputScene s(1, superPowerMatch);
    ASSERT_TRUE(s.dragInput->superPowerEnable());
    const glm::vec2 at = s.ballOnScreen();
    // Points per ground metre straight down the screen from the ball.
    const float perMetre = 100.0f / groundLength(s, 100.0f);
    struct Case {
        float metres, power;
        bool super;
    } cases[] = {{9.0f, 1.0f, false}, {11.5f, 1.25f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        s.input().pointerDown(0, at);
        s.engine.step();
        const glm::vec2 end = at - glm::vec2(0.0f, c.metres * perMetre);
        ASSERT_GT(end.y, 60.0f);
        s.input().pointerMove(0, end);
        s.engine.step();
        EXPECT_NEAR(s.dragInput->powerPercent, c.power, 1e-3f);
        EXPECT_EQ(s.dragInput->superPowerEffect->activeSelf(), c.super) << "the glow";
        const float drawn =
            glm::length(s.dragInput->lineRender()->to() - s.dragInput->lineRender()->from()) + 0.5f;
        EXPECT_NEAR(drawn, std::min(c.metres, c.super ? 8.75f : 7.0f), 0.05f);
        if (c.super) {
            const glm::vec4 pulse = s.dragInput->lineRender()->startColor();
            s.engine.runFrames(5);
            EXPECT_EQ(pulse.r, 1.0f) << "red to white";
            EXPECT_NE(s.dragInput->lineRender()->startColor(), pulse);
        }
        s.input().pointerUp(0, end);
        s.engine.step();
        EXPECT_EQ(s.session().superPower, c.super);
        EXPECT_NEAR(s.session().powerPercent, c.power, 1e-3f);
        // Back to idle for the next case, as a shot in play would.
        s.dragInput->reset();
        s.session().powerAndDirSelected = false;
        if (TouchBallPanel* p = s.panel()) s.engine.destroy(&p->gameObject());
        s.engine.step();
    }
}

TEST(DragToKick, AimingShoesDrawADashedLineToTheEndOfThePitch) {
    KickInputScene s(1, [](Engine&) { wearShoes(kAimingShoes); });
    auto* aim = s.engine.findObjectOfType<ShootDirection>();
    ASSERT_NE(aim->dashLine(), nullptr);
    LineRender* dashes = aim->dashLine()->line();
    EXPECT_FALSE(dashes->shown());
    const glm::vec2 at = s.ballOnScreen();
    s.input().pointerDown(0, at);
    s.engine.step();
    s.input().pointerMove(0, at - glm::vec2(0.0f, 100.0f));  // about 5 m: power 5/7
    s.engine.step();
    ASSERT_TRUE(dashes->shown());
    const float power = s.session().powerPercent;
    const glm::vec3 ball = s.ball->transform().position();
    EXPECT_NEAR(dashes->from().z, ball.z + power * 8.0f, 0.05f) << "beyond the power line";
    EXPECT_GT(dashes->to().z, KickPitch::kGoalLineZ) << "as far as the boundary behind the goal";
    EXPECT_NEAR(dashes->from().y, ball.y, 1e-4f);
    EXPECT_NEAR(aim->dashLine()->scrollSpeed, 7.0f * power, 1e-4f);
    s.input().pointerUp(0, at - glm::vec2(0.0f, 100.0f));
    s.engine.runFrames(2);
    EXPECT_FALSE(dashes->shown()) << "only while dragging";
}

struct TapCase {
    const char* name;
    glm::vec2 share;  // of the enlarged ball's radius, right and up
    float spinSign;   // of the spin about the vertical: right of centre curls toward -x
};

TEST(DragToKick, ATapOnTheEnlargedBallShootsWithThatContactPoint) {
    const TapCase cases[] = {{"right", {0.6f, 0.0f}, -1.0f},
                             {"left", {-0.5f, -0.3f}, 1.0f},
                             {"centre", {0.0f, 0.0f}, 0.0f}};
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        KickInputScene s;
        s.dragBack();
        s.engine.runFrames(30);
        ASSERT_NE(s.panel(), nullptr);
        s.tapAt(s.onBigBall(c.share));
        EXPECT_NEAR(s.session().touchPoint.x, c.share.x, 1e-3f);
        EXPECT_NEAR(s.session().touchPoint.y, c.share.y, 1e-3f);
        EXPECT_FALSE(s.session().shooted) << "the shot waits for the overlay to close";
        EXPECT_TRUE(s.runUntilStruck());
        EXPECT_EQ(s.session().playerControlTime, 1);
        EXPECT_FALSE(s.session().dontCatchBall);
        auto* body = s.ball->getComponent<Rigidbody>();
        EXPECT_GT(body->velocity().z, 10.0f) << "the ball flies toward the goal";
        const float spin = body->angularVelocity().y;
        if (c.spinSign == 0.0f) {
            EXPECT_NEAR(spin, 0.0f, 0.01f);
        } else {
            EXPECT_GT(spin * c.spinSign, 0.5f);
        }
        s.engine.runFrames(10);
        EXPECT_EQ(s.panel(), nullptr) << "the overlay is gone";
    }
}

TEST(DragToKick, ATapBesideTheEnlargedBallIsIgnored) {
    KickInputScene s;
    s.dragBack();
    s.engine.runFrames(30);
    s.tapAt(s.onBigBall({1.3f, 0.0f}));
    s.engine.runFrames(40);
    EXPECT_FALSE(s.session().shooted);
    ASSERT_NE(s.panel(), nullptr);
    EXPECT_FALSE(s.panel()->clickedBall);
    s.tapAt(s.onBigBall({0.0f, 0.5f}));
    EXPECT_TRUE(s.runUntilStruck()) << "a later tap on it still shoots";
}

TEST(DragToKick, AnEnlargedBallThatLeavesTheScreenIsAMiss) {
    KickInputScene s(4);  // an incoming ball: the enlarged ball rolls across
    s.dragBack();
    ASSERT_NE(s.panel(), nullptr);
    BigBall* big = s.panel()->ball();
    const glm::vec2 speed = BigBall::speedLimits(false);
    EXPECT_GE(std::abs(big->spd.x), speed.x);
    EXPECT_LE(std::abs(big->spd.x), speed.y);
    // Looked at before the referee's result flow starts the level again.
    ASSERT_TRUE(s.engine.runUntil([&] { return s.session().dontCatchBall; }, 5.0f));
    s.engine.runFrames(2);
    EXPECT_TRUE(s.session().shooted) << "the kick happens, with no power";
    EXPECT_EQ(s.session().playerControlTime, 0);
    EXPECT_EQ(s.panel(), nullptr);
}

TEST(DragToKick, AHeadersEnlargedBallIsSmallerAndTopsOutInTheMiddle) {
    KickInputScene s(4);
    s.session().usingHead = true;
    s.dragBack();
    BigBall* big = s.panel()->ball();
    EXPECT_NEAR(big->ballRadius, 0.5f * KickInputTuning::kBigBallSpriteSize * 0.7f, 1e-5f);
    EXPECT_GE(big->spd.y, 3.2f);
    EXPECT_LE(big->spd.y, 4.0f);
    float topX = 0.0f, topY = -1e9f;
    const Handle<BigBall> rolling(big);  // the overlay goes once the ball is out
    for (int i = 0; i < 240 && rolling && !rolling->isOut; ++i) {
        const glm::vec3 p = rolling->transform().localPosition();
        if (p.y > topY) topY = p.y, topX = p.x;
        s.engine.step();
    }
    EXPECT_NEAR(topX, 0.0f, 0.2f) << "the arc's top is over the middle";
}

// ---- inputs that must leave the attempt playable

// After a bad input, a proper drag and tap still shoot.
void expectPlayable(KickInputScene& s) {
    EXPECT_FALSE(s.session().powerAndDirSelected);
    EXPECT_EQ(s.panel(), nullptr);
    s.dragBack();
    ASSERT_TRUE(s.session().powerAndDirSelected) << "a new drag is taken";
    s.engine.runFrames(30);
    s.tapAt(s.onBigBall({0.2f, 0.2f}));
    EXPECT_TRUE(s.runUntilStruck());
}

TEST(DragToKickBadInput, ADragOfNoLengthNeitherCommitsNorCancels) {
    KickInputScene s;
    const glm::vec2 at = s.ballOnScreen();
    s.tapAt(at);  // pressed and released in two frames without moving
    s.drag(at, at, 6);
    EXPECT_FALSE(s.engine.settings().hasKey(DragBallDirtection::kCancelTutoKey));
    EXPECT_FALSE(s.dragInput->isDragingBall());
    expectPlayable(s);
}

TEST(DragToKickBadInput, AShortDragOrOneLetGoAtAnEdgeIsCancelled) {
    KickInputScene s;
    const glm::vec2 at = s.ballOnScreen();
    // Hardly moved: cancelled, and the first cancel teaches why.
    s.drag(at, at + glm::vec2(0, -3));
    EXPECT_FALSE(s.session().powerAndDirSelected);
    EXPECT_TRUE(s.engine.settings().hasKey(DragBallDirtection::kCancelTutoKey));
    // Dragged down until the finger leaves the window at its bottom edge.
    s.drag(at, {at.x, -40.0f});
    EXPECT_FALSE(s.session().powerAndDirSelected);
    EXPECT_FALSE(s.dragInput->lineRender()->shown()) << "the drawing is cleared";
    // Dragged out of the side of the window.
    s.drag(at, {760.0f, at.y - 200.0f});
    EXPECT_FALSE(s.session().powerAndDirSelected);
    expectPlayable(s);
}

TEST(DragToKickBadInput, ASecondFingerNeitherStartsNorEndsADrag) {
    KickInputScene s;
    const glm::vec2 at = s.ballOnScreen();
    s.input().pointerDown(0, at);
    s.engine.step();
    s.input().pointerMove(0, at - glm::vec2(0, 150));
    s.input().pointerDown(1, {600, 900});  // a second finger lands and lifts mid-drag
    s.engine.step();
    s.input().pointerMove(1, {100, 100});
    s.input().pointerUp(1, {100, 100});
    s.engine.step();
    EXPECT_TRUE(s.dragInput->isDragingBall());
    EXPECT_FALSE(s.session().powerAndDirSelected);
    s.input().pointerMove(0, at - glm::vec2(0, 300));
    s.engine.step();
    s.input().pointerUp(0, at - glm::vec2(0, 300));
    s.engine.step();
    ASSERT_TRUE(s.session().powerAndDirSelected) << "the first finger's release commits";
    EXPECT_NEAR(s.session().shootDir.z, 1.0f, 1e-3f);
    // A second finger on the overlay away from the ball does not shoot.
    s.engine.runFrames(30);
    s.input().pointerDown(0, s.onBigBall({0.0f, 0.0f}));
    s.input().pointerDown(1, {40, 1200});
    s.engine.step();
    EXPECT_TRUE(s.runUntilStruck());
    EXPECT_NEAR(s.session().touchPoint.x, 0.0f, 1e-3f);
}

TEST(DragToKickBadInput, ALostFocusOrResizeMidDragCommitsNothing) {
    for (bool resize : {false, true}) {
        SCOPED_TRACE(resize ? "resize" : "focus");
        KickInputScene s;
        const glm::vec2 at = s.ballOnScreen();
        s.input().pointerDown(0, at);
        s.engine.step();
        s.input().pointerMove(0, at - glm::vec2(0, 300));
        s.engine.step();
        if (resize) s.input().setScreenSize(720, 1400);
        s.input().cancelPointers();  // what the window sends on either
        s.engine.step();
        EXPECT_FALSE(s.dragInput->isDragingBall());
        EXPECT_FALSE(s.dragInput->lineRender()->shown());
        EXPECT_FALSE(s.engine.settings().hasKey(DragBallDirtection::kCancelTutoKey))
            << "no lesson for what the player did not do";
        expectPlayable(s);
    }
}

TEST(DragToKickBadInput, APressOverAControlStartsNoDrag) {
    KickInputScene s;
    const glm::vec2 at = s.ballOnScreen();
    s.input().setPointerOverUi(true);
    s.drag(at, at - glm::vec2(0, 300));
    EXPECT_FALSE(s.session().powerAndDirSelected);
    s.input().setPointerOverUi(false);
    expectPlayable(s);
}

}  // namespace
}  // namespace brv::test
