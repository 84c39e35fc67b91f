#pragma once
// The ground an orthographic kick camera shows, and the world point of a level's ratio
// position under it. This is the geometry the kick cameras stand on; it needs no window, so
// the level tests map generated levels through it too.
//
// ground(u, v) is where the ray through the viewport point (0..1 left to right, bottom to top)
// meets the ground plane. The ratio mapping follows the level's camera type: under forward and
// corner cameras x runs across the view's width around its centre and z back from the goal's
// row by the view's depth; under side cameras both run along the camera's 20-degree heading
// from the goal.

#include <glm/vec3.hpp>

#include "kick/level/CamType.hpp"
#include "kick/scene/KickPitch.hpp"

namespace brv {

class GroundView {
public:
    GroundView(glm::vec3 position, float yaw, float pitch, float size, float aspect);
    // A camera at rest, as the scene poses it, moved back along z (away from the goal) by
    // the metres.
    static GroundView of(const KickPitch::CamPose& pose, float aspect = KickPitch::kPortraitAspect,
                         float back = 0.0f);
    // The resting pose of the camera of that type.
    static const KickPitch::CamPose& restingPose(CamType type);

    glm::vec3 ground(float u, float v) const;
    glm::vec3 forward() const { return forward_; }
    glm::vec3 position() const { return position_; }
    float halfWidth() const { return size_ * aspect_; }

private:
    glm::vec3 position_{0.0f}, forward_{0.0f}, right_{0.0f}, up_{0.0f};
    float size_ = 0.0f, aspect_ = 0.0f;
};

// The frame of one level's ratio positions under the active camera.
class RatioFrame {
public:
    // passOrDribble: the goal's row is the view's top edge, with no depth offset.
    RatioFrame(const GroundView& view, CamType levelCam, bool passOrDribble,
               glm::vec3 door = KickPitch::kDoorPos);

    glm::vec3 doorPos() const { return door_; }
    float width() const { return width_; }
    float depth() const { return depth_; }
    // The world point on the ground; the ratio's y is ignored.
    glm::vec3 ratioToPos(glm::vec3 ratio) const;

private:
    CamType cam_ = CamType::FORWARD;
    glm::vec3 door_{0.0f};
    glm::vec3 centre_{0.0f};
    float width_ = 0.0f;
    float depth_ = 0.0f;
};

}  // namespace brv
