/*
 * Checks the two steps that turn a level's ratios into places on the pitch: GroundView finds where
 * a camera's view meets the ground, and RatioFrame lays a grid from the goal to the near edge over
 * it. The forward, side, corner and pass views are each compared with the edges of the ground they
 * show. Comparisons are in metres, with tolerances that differ by view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "kick/camera/GroundView.hpp"

namespace brv {
namespace {

using namespace KickPitch;

RatioFrame restingFrame(CamType cam, bool passOrDribble = false) {
    return RatioFrame(GroundView::of(GroundView::restingPose(cam)), cam, passOrDribble);
}

TEST(GroundView, TheForwardViewSpansFiftyTwoMetresInFrontOfTheGoal) {
    const GroundView view = GroundView::of(kForwardCam);
    EXPECT_NEAR(view.ground(0.5f, 0.5f).z, kForwardCam.groundCentre.z, 1e-3f);
    EXPECT_NEAR(view.ground(0.5f, 1.0f).z, kDoorPos.z + 12.0f, 0.1f);  // the depth offset
    const RatioFrame frame = restingFrame(CamType::FORWARD);
    EXPECT_NEAR(frame.depth(), 52.0f, 0.2f);
    EXPECT_NEAR(frame.width(), 2.0f * kForwardCam.size * kPortraitAspect, 1e-3f);
    // Ratio z runs from 0 at the goal to 1 at the near edge of the view, so z = 0 with x = 0 has
    // to land on the goal itself.
    const glm::vec3 goal = frame.ratioToPos({0.0f, 0.7f, 0.0f});  // y is ignored
    EXPECT_NEAR(glm::distance(goal, kDoorPos), 0.0f, 1e-4f);
    EXPECT_NEAR(frame.ratioToPos({0.0f, 0.0f, 1.0f}).z, view.ground(0.5f, 0.0f).z, 0.2f);
    EXPECT_NEAR(frame.ratioToPos({1.0f, 0.0f, 0.5f}).x, view.ground(1.0f, 0.5f).x, 1e-3f);
}

TEST(GroundView, SideViewsRunAlongTheirTurnedHeading) {
    for (CamType cam : {CamType::LEFT_SIDE, CamType::RIGHT_SIDE}) {
        const auto& pose = GroundView::restingPose(cam);
        const GroundView view = GroundView::of(pose);
        EXPECT_NEAR(view.position().z, kSideCamRestLocalZ, 0.1f);
        const RatioFrame frame = restingFrame(cam);
        const glm::vec3 out = frame.ratioToPos({0.0f, 0.0f, 0.5f}) - kDoorPos;
        const float side = cam == CamType::LEFT_SIDE ? -1.0f : 1.0f;
        // Dividing x by z cancels the distance, so this compares the heading alone; the sign turns
        // it to the matching side.
        EXPECT_NEAR(out.x / out.z, side * -std::tan(glm::radians(kSideCamTurn)), 1e-4f);
        EXPECT_NEAR(glm::distance(frame.ratioToPos({0.0f, 0.0f, 1.0f}), view.ground(0.5f, 0.0f)),
                    0.0f, 1e-2f);
    }
}

TEST(GroundView, CornerViewsReachTheirTouchLine) {
    for (CamType cam : {CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR}) {
        const RatioFrame frame = restingFrame(cam);
        EXPECT_GT(frame.width(), 0.0f);
        EXPECT_GT(frame.depth(), 0.0f);
        const float side = cam == CamType::LEFT_CORNOR ? -1.0f : 1.0f;
        const glm::vec3 ball = frame.ratioToPos({side * 0.72f, 0.0f, 0.5f});
        EXPECT_LT(std::abs(ball.x), kTouchLineX);
        // With the check above, this puts the ball inside the touch line by less than three
        // metres.
        EXPECT_GT(std::abs(ball.x), kTouchLineX - 3.0f);
    }
}

TEST(GroundView, PassViewsTakeTheGoalsRowAtTheirTopEdge) {
    const GroundView view = GroundView::of(kForwardCam, kPortraitAspect, kPassForwardBackNear);
    // The last argument marks a pass or dribble level, which moves the goal's row from the real
    // goal to the top edge of the view.
    const RatioFrame frame(view, CamType::FORWARD, true);
    EXPECT_NEAR(frame.doorPos().z, view.ground(0.5f, 1.0f).z, 1e-4f);
    EXPECT_NEAR(frame.depth(), view.ground(1.0f, 1.0f).z - view.ground(0.0f, 0.0f).z, 1e-3f);
    EXPECT_LT(frame.doorPos().z, kDoorPos.z);
}

}  // namespace
}  // namespace brv
