// The replay cameras: zoom and tilt by the ball's depth, the ball kept in the view's middle
// window and the seen ground kept on the pitch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/session/GameSession.hpp"
#include "replay/camera/ReplayCameras.hpp"

namespace brv::test {
namespace {

// A scene with a ball and the replay cameras following it. The replay flag has to be set before
// the first step, because outside replay mode the cameras hide themselves.
struct CamScene {
    Engine engine;
    GameObject* ball = nullptr;
    ReplayCameras cams;

    CamScene() {
        GameSession::isReplay = true;
        ball = engine.createObject("ball");
        cams = ReplayCameras::build(nullptr, ball);
        engine.step();
    }
    // The flag is static and would outlive the scene, while the last test here needs it off.
    ~CamScene() { GameSession::isReplay = false; }

    // Places the ball and steps the engine so that the cameras can catch up. They move as part of
    // the step, so cam itself is not touched.
    void settle(ReplayCam& cam, glm::vec3 at, int frames = 400) {
        ball->transform().setPosition(at);
        for (int i = 0; i < frames; ++i) engine.step();
        (void)cam;
    }
};

float tiltOf(const ReplayCam& cam) { return cam.transform().eulerAngles().x; }

TEST(ReplayCam, ZoomAndTiltFollowTheBallsDepth) {
    // Size and tilt are linear in depth. For the forward camera z 21 is (21 + 21) / 84 = 0.5 of
    // the range, giving size 20 - 0.5 * 8 = 16 and tilt 30 - 0.5 * 5 = 27.5. Depths outside the
    // range are clamped, so z -40 gives the same as -21. The back camera tilts the other way, from
    // 25 to 30.
    struct Case {
        float z, size, tilt;
        bool back;
    };
    // The forward camera's depth range is -21..63, the back one's -21..59.5.
    const Case cases[] = {{-21.0f, 20.0f, 30.0f, false}, {63.0f, 12.0f, 25.0f, false},
                          {21.0f, 16.0f, 27.5f, false},  {-40.0f, 20.0f, 30.0f, false},
                          {-21.0f, 20.0f, 25.0f, true},  {59.5f, 12.0f, 30.0f, true}};
    for (const Case& c : cases) {
        CamScene s;
        ReplayCam& cam = c.back ? static_cast<ReplayCam&>(*s.cams.back) : *s.cams.forward;
        cam.setLive(true);
        // Two frames are enough here, since the position, which takes longer to settle, is not
        // checked.
        s.settle(cam, {0.0f, 0.11f, c.z}, 2);
        EXPECT_NEAR(cam.camera()->orthographicSize(), c.size, 1e-3f) << c.z;
        EXPECT_NEAR(tiltOf(cam), c.tilt, 1e-3f) << c.z;
        // The angles -180 and 180 are one heading; adding 360 and taking the remainder turns both
        // into 180.
        const float heading = std::fmod(cam.transform().eulerAngles().y + 360.0f, 360.0f);
        EXPECT_NEAR(heading, c.back ? 180.0f : 0.0f, 1e-2f) << "the heading stays";
    }
}

TEST(ReplayCam, TheTopCameraOnlyZoomsAndMoves) {
    CamScene s;
    ReplayCam& top = *s.cams.top;
    top.setLive(true);
    const glm::quat before = top.transform().rotation();
    s.settle(top, {6.0f, 0.11f, 10.0f});
    // A quaternion and its negative are the same rotation, so the dot product is compared without
    // its sign.
    EXPECT_NEAR(std::abs(glm::dot(before, top.transform().rotation())), 1.0f, 1e-6f);
    // The expected size comes from the camera's own functions, so this checks that a step applies
    // them, not the figures they give.
    EXPECT_NEAR(top.camera()->orthographicSize(), top.sizeFor(top.nearness(10.0f)), 1e-3f);
}

// Wherever the ball goes, the ball stays in the view and the seen ground on the pitch.
TEST(ReplayCam, TheBallStaysInViewAndTheGroundOnThePitch) {
    const glm::vec3 balls[] = {{0.0f, 0.11f, 20.0f}, {30.0f, 0.11f, 20.0f}, {-36.0f, 0.11f, 0.0f},
                               {3.0f, 1.0f, 52.0f},  {0.0f, 0.11f, -22.0f}, {20.0f, 0.11f, 60.0f}};
    for (int which = 0; which < 3; ++which) {
        for (glm::vec3 b : balls) {
            CamScene s;
            ReplayCam& cam = *s.cams.list()[static_cast<size_t>(which)];
            cam.setLive(true);
            s.settle(cam, b);
            // Two opposite corners of the view, cast onto the ground. The back camera faces the
            // other way and swaps them, hence the min and max below.
            const glm::vec3 lo = cam.getCamViewPortToPlanePos(0.0f, 0.0f);
            const glm::vec3 hi = cam.getCamViewPortToPlanePos(1.0f, 1.0f);
            const glm::vec2 seen = cam.seenSize();
            // A view of no size would meet the bounds below without proving anything.
            ASSERT_GT(seen.x, 0.0f);
            ASSERT_GT(seen.y, 0.0f);
            ASSERT_LT(seen.x, 76.0f);
            const float tol = 1e-2f;
            EXPECT_GE(std::min(lo.x, hi.x), cam.minX - tol) << which << " " << b.x;
            EXPECT_LE(std::max(lo.x, hi.x), cam.maxX + tol) << which << " " << b.x;
            if (seen.y < cam.maxZ - cam.minZ) {  // a deeper view cannot fit: it keeps one edge
                EXPECT_GE(std::min(lo.z, hi.z), cam.minZ - tol) << which << " " << b.z;
                EXPECT_LE(std::max(lo.z, hi.z), cam.maxZ + tol) << which << " " << b.z;
            }
            // Tests the ball's spot on the ground: y is 0 here even for the ball at height 1.
            const glm::vec3 v = cam.camera()->worldToViewportPoint({b.x, 0.0f, b.z});
            const bool inside = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
            // Balls beyond these limits, such as x -36 or z 60, may leave the view, because the
            // camera stops at the edge of its ground.
            const bool onPitch = std::abs(b.x) < 34.0f && b.z > -21.0f && b.z < 55.0f;
            if (onPitch) {
                EXPECT_TRUE(inside) << which << " " << b.x << "," << b.z;
            }
        }
    }
}

TEST(ReplayCam, ABallBeyondTheGoalLineDoesNotPullAWideCameraSideways) {
    CamScene s;
    ReplayCam& cam = *s.cams.forward;
    cam.setLive(true);
    s.settle(cam, {25.0f, 0.11f, 40.0f});
    const float x = cam.transform().position().x;
    // The camera has to stand wider than kGoalSideReach already, or the second ball would not put
    // the rule to the test.
    ASSERT_GT(std::abs(x), ReplayCam::kGoalSideReach);
    s.settle(cam, {0.0f, 0.11f, 51.5f}, 60);
    // The ball is now at x 0, so a camera still following it sideways would have moved towards the
    // middle in these 60 frames.
    EXPECT_FLOAT_EQ(cam.transform().position().x, x);
}

TEST(ReplayCam, OutsideReplayModeTheCameraHidesItself) {
    Engine engine;
    ReplayCameras cams = ReplayCameras::build(nullptr, engine.createObject("ball"));
    engine.step();
    for (ReplayCam* c : cams.list()) EXPECT_FALSE(c->gameObject().activeSelf());
}

}  // namespace
}  // namespace brv::test
