/*
 * Checks the two markers that float over a figure: they follow it, turn to the camera in two
 * different ways, and disappear when the attempt ends or the figure is destroyed. The engine has
 * to step after each change, since the markers react during its frames. Handles tell whether a
 * marker still exists.
 */
#include <gtest/gtest.h>

#include "KickField.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/ball/PassBallTarget.hpp"
#include "kick/shot/ShootBallTarget.hpp"

namespace brv::test {
namespace {

TEST(TargetMarkers, FollowTheFigureFacingTheCameraAndGoWhenDecided) {
    KickField f;
    GameObject* cam = f.engine.createObject("camera");
    cam->transform().setPosition({4, 20, 0});
    cam->transform().setRotation(Transform::lookRotation({0, -1, 1}));
    cam->addComponent<Camera>();
    GameObject* figure = f.engine.createObject("mate");
    figure->transform().setPosition({2, 0, 40});
    Handle<GameObject> shoot = &ShootBallTarget::create(*figure)->gameObject();
    Handle<GameObject> pass = &PassBallTarget::create(*figure)->gameObject();
    // Long enough for the marker to reach the full scale of 1 that is checked below.
    f.engine.runFor(1.2f);
    figure->transform().setPosition({3, 0, 41});
    f.engine.step();
    // The marker stands 3 m above the figure's new place after a single step, so it follows
    // without lag.
    EXPECT_EQ(shoot->transform().position(), glm::vec3(3, 3, 41));
    EXPECT_NEAR(shoot->transform().localScale().x, 1.0f, 1e-4f);
    // Against the camera's heading (-z); toward the camera's place.
    EXPECT_NEAR(glm::length(shoot->transform().forward() - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    // The height difference is left out, so the pass marker stays upright: from (3, 41) to (4, 0)
    // on the ground gives the direction (1, 0, -41) before scaling.
    glm::vec3 toCam = glm::normalize(glm::vec3(4 - 3, 0, 0 - 41));
    EXPECT_NEAR(glm::length(pass->transform().forward() - toCam), 0.0f, 1e-4f);
    f.session->isEnd = true;
    f.engine.runFor(0.3f);
    EXPECT_TRUE(shoot) << "shrinking";
    // 0.7 s after the end in total, when the shrinking is over and both markers are gone.
    f.engine.runFor(0.4f);
    EXPECT_FALSE(shoot);
    EXPECT_FALSE(pass);
}

TEST(TargetMarkers, GoWithTheirFigure) {
    KickField f;
    GameObject* figure = f.engine.createObject("mate");
    Handle<GameObject> marker = &ShootBallTarget::create(*figure)->gameObject();
    f.engine.runFrames(3);
    f.engine.destroy(figure);
    f.engine.runFrames(2);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace brv::test
