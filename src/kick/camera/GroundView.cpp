/*
 * Turns a camera pose into three axes and uses them to cast viewport points onto the plane y = 0.
 * RatioFrame samples such points once, when built, to fix the goal's row, the centre, the width
 * and the depth of a level, and ratioToPos then scales ratios by these. A frame therefore doesn't
 * follow a camera that moves later; it has to be built again.
 */
#include "kick/camera/GroundView.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace brv {

namespace {
constexpr float kFlatRay = 1e-6f;
constexpr float kForwardDepthOffset = 12.0f;  // metres of ground behind the goal in view
constexpr float kOtherDepthOffset = 4.0f;

// Turns about the vertical; a positive angle turns +z toward +x.
glm::vec3 turn(glm::vec3 v, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return glm::vec3(v.x * c + v.z * s, v.y, -v.x * s + v.z * c);
}
}  // namespace

GroundView::GroundView(glm::vec3 position, float yaw, float pitch, float size, float aspect)
    : position_(position), size_(size), aspect_(aspect) {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    // Yaw 0 looks along +z, and a positive pitch looks down.
    forward_ = glm::vec3(std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p));
    right_ = glm::vec3(std::cos(y), 0.0f, -std::sin(y));
    // The order of the factors matters: swapped, up would point down and v would run from top to
    // bottom.
    up_ = glm::cross(forward_, right_);
}

GroundView GroundView::of(const KickPitch::CamPose& pose, float aspect, float back) {
    // The probe serves just to turn the angles into a heading. Stepping back along it from the
    // ground centre makes the middle ray pass through that centre.
    GroundView probe(glm::vec3(0.0f), pose.yaw, pose.pitch, pose.size, aspect);
    const glm::vec3 away(0.0f, 0.0f, -back);
    return GroundView(pose.groundCentre + away - probe.forward() * pose.distance, pose.yaw,
                      pose.pitch, pose.size, aspect);
}

const KickPitch::CamPose& GroundView::restingPose(CamType type) {
    switch (type) {
        case CamType::LEFT_CORNOR:
            return KickPitch::kLeftCornerCam;
        case CamType::RIGHT_CORNOR:
            return KickPitch::kRightCornerCam;
        case CamType::LEFT_SIDE:
            return KickPitch::kLeftSideCam;
        case CamType::RIGHT_SIDE:
            return KickPitch::kRightSideCam;
        case CamType::FORWARD:
            break;
    }
    return KickPitch::kForwardCam;
}

glm::vec3 GroundView::ground(float u, float v) const {
    // Orthographic rays are parallel, so u and v move the start of the ray and not its direction;
    // 0.5, 0.5 starts at the camera itself.
    const glm::vec3 origin =
        position_ + right_ * ((2.0f * u - 1.0f) * halfWidth()) + up_ * ((2.0f * v - 1.0f) * size_);
    // A level ray never meets the ground, and the division below would blow up, so the start point
    // is returned, at its own height.
    if (std::abs(forward_.y) < kFlatRay) return origin;
    // From a height of 10 with forward y -0.5, t is 20. A start below the ground gives a negative
    // t and steps backwards.
    const float t = -origin.y / forward_.y;
    return origin + forward_ * t;
}

RatioFrame::RatioFrame(const GroundView& view, CamType levelCam, bool passOrDribble, glm::vec3 door)
    : cam_(levelCam), centre_(view.ground(0.5f, 0.5f)) {
    door_ = passOrDribble ? view.ground(0.5f, 1.0f) : door;
    const float offset = passOrDribble                  ? 0.0f
                         : levelCam == CamType::FORWARD ? kForwardDepthOffset
                                                        : kOtherDepthOffset;
    // For each heading, a is the view corner with the smallest x and z and b the one with the
    // largest, so the differences below come out positive.
    glm::vec3 a, b;
    switch (levelCam) {
        case CamType::LEFT_SIDE:
        case CamType::RIGHT_SIDE:
            // The turned view's edges run aslant to the axes, so lengths are measured between
            // points and not as differences in x or z.
            width_ = glm::distance(view.ground(1.0f, 1.0f), view.ground(0.0f, 1.0f));
            depth_ = glm::distance(door_, view.ground(0.5f, 0.0f));
            return;
        case CamType::LEFT_CORNOR:
            a = view.ground(1.0f, 0.0f);
            b = view.ground(0.0f, 1.0f);
            break;
        case CamType::RIGHT_CORNOR:
            a = view.ground(0.0f, 1.0f);
            b = view.ground(1.0f, 0.0f);
            break;
        case CamType::FORWARD:
            a = view.ground(0.0f, 0.0f);
            b = view.ground(1.0f, 1.0f);
            break;
    }
    width_ = b.x - a.x;
    // Takes off the ground behind the goal, so that a ratio z of 1 reaches the near edge: a view
    // from z 0 to 52 less 12 gives 40.
    depth_ = b.z - a.z - offset;
}

glm::vec3 RatioFrame::ratioToPos(glm::vec3 ratio) const {
    // Ratios -1 and 1 are the two edges; a width of 40 and a ratio of 0.5 give 10.
    const float x = ratio.x * width_ * 0.5f;
    if (cam_ == CamType::LEFT_SIDE || cam_ == CamType::RIGHT_SIDE) {
        const float angle =
            cam_ == CamType::LEFT_SIDE ? KickPitch::kSideCamTurn : -KickPitch::kSideCamTurn;
        // With a turn of 20 degrees, a depth of 30 and ratio 0, 0, 1, the left camera's point lies
        // about 10.3 toward -x and 28.2 back from the goal.
        return door_ + turn(glm::vec3(x, 0.0f, -ratio.z * depth_), angle);
    }
    return glm::vec3(x + centre_.x, 0.0f, door_.z - ratio.z * depth_);
}

}  // namespace brv
