#include "replay/camera/ReplayCameras.hpp"

#include <string>

#include "engine/scene3d/Camera.hpp"
#include "kick/camera/GroundView.hpp"
#include "kick/camera/KickCameras.hpp"
#include "replay/camera/ScreenScanLine.hpp"

namespace brv {

namespace {
// Starting poses: the ground under the view centre, heading, tilt, size, distance back. They
// only have to start near the play; the cameras settle on the ball in the first frames.
constexpr KickPitch::CamPose kForward{{0.0f, 0.0f, 20.0f}, 0.0f, 25.0f, 16.0f, 80.0f};
constexpr KickPitch::CamPose kBack{{0.0f, 0.0f, 30.0f}, 180.0f, 30.0f, 16.0f, 80.0f};
constexpr KickPitch::CamPose kTop{{0.0f, 0.0f, 20.0f}, 0.0f, 90.0f, 16.0f, 80.0f};

template <class Cam>
Cam* make(const char* name, const KickPitch::CamPose& rest, GameObject* parent, GameObject* ball) {
    GameObject* object = GameObject::create(name, parent);
    Camera* camera = KickCameras::orthographic(*object);
    object->transform().setPosition(GroundView::of(rest).position());
    object->transform().setEulerAngles({rest.pitch, rest.yaw, 0.0f});
    camera->setOrthographicSize(rest.size);
    Cam* cam = object->addComponent<Cam>();
    cam->targetTrans = ball;
    cam->light = KickCameras::sunFor(name, rest.yaw, parent);
    object->addComponent<ScreenScanLine>()->setEnabled(false);
    cam->setLive(false);
    return cam;
}
}  // namespace

ReplayCameras ReplayCameras::build(GameObject* parent, GameObject* ball) {
    ReplayCameras set;
    set.forward = make<ReplayCamForward>("ReplayCamForward", kForward, parent, ball);
    set.back = make<ReplayCamBack>("ReplayCamBack", kBack, parent, ball);
    set.top = make<ReplayCamTop>("ReplayCamTop", kTop, parent, ball);
    return set;
}

}  // namespace brv
