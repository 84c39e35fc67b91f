#pragma once
// The scene's five kick cameras, each an orthographic camera with its own directional light,
// posed at rest as kick/scene/KickPitch.hpp says. All start switched off; the scene set-up
// switches on the level's one.

#include <string>

#include "kick/camera/CornorCam.hpp"
#include "kick/camera/ForwardCam.hpp"
#include "kick/camera/SideCam.hpp"

namespace brv {

struct KickCameras {
    ForwardCam* forward = nullptr;
    CornorCam* leftCornor = nullptr;
    CornorCam* rightCornor = nullptr;
    SideCam* leftSide = nullptr;
    SideCam* rightSide = nullptr;

    static KickCameras build(GameObject* parent = nullptr);
    // Puts a camera at a resting pose.
    static void pose(ACam& cam, const KickPitch::CamPose& pose);
    // The sky-cleared orthographic camera every kick-scene camera is, added to the object.
    static Camera* orthographic(GameObject& object);
    // The floodlight of a camera heading `yaw` degrees, on an object of its own.
    static GameObject* sunFor(const std::string& camName, float yaw, GameObject* parent);
};

}  // namespace brv
