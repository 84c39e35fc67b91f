/*
 * Builds the kick cameras from one recipe: an object with an orthographic Camera, the kick
 * component on top, the resting pose, a sun of its own, and then switched off. The pose's position
 * comes from GroundView, so the scene's cameras and the ground geometry agree on where a pose
 * stands. The helpers are public so that other code can make or pose a camera the same way.
 */
#include "kick/camera/KickCameras.hpp"

#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "kick/visual/DynamicShadowLight.hpp"

namespace brv {

namespace {
constexpr float kFarPlane = 600.0f;    // metres: the side cameras stand 200 m off
constexpr float kSunHeight = 55.0f;    // degrees above the horizon
constexpr float kSunFromView = 35.0f;  // degrees off the camera's heading: modelled faces
constexpr float kSunIntensity = 1.0f;
constexpr glm::vec3 kSunColour{1.0f, 0.97f, 0.9f};  // evening floodlight, a touch warm
constexpr glm::vec4 kSky{0.45f, 0.66f, 0.9f, 1.0f};

template <class Cam>
Cam* make(const char* name, const KickPitch::CamPose& rest, GameObject* parent) {
    GameObject* object = GameObject::create(name, parent);
    // The Camera must be there before pose runs, because pose sets the view size through
    // cam.camera() and skips it when that is null.
    KickCameras::orthographic(*object);
    Cam* cam = object->addComponent<Cam>();
    KickCameras::pose(*cam, rest);
    cam->light = KickCameras::sunFor(name, rest.yaw, parent);
    cam->setLive(false);
    return cam;
}
}  // namespace

GameObject* KickCameras::sunFor(const std::string& camName, float yaw, GameObject* parent) {
    // The sun hangs under the camera's parent and not under the camera, so moving or turning the
    // camera later leaves the light as it is.
    GameObject* sun = GameObject::create(camName + "Light", parent);
    // The light's heading follows the resting yaw: a camera at 90 degrees gets a sun at 125.
    sun->transform().setEulerAngles({kSunHeight, yaw + kSunFromView, 0.0f});
    Light* light = sun->addComponent<Light>();
    light->setColor(kSunColour);
    light->setIntensity(kSunIntensity);
    sun->addComponent<DynamicShadowLight>();
    return sun;
}

Camera* KickCameras::orthographic(GameObject& object) {
    Camera* camera = object.addComponent<Camera>();
    camera->setOrthographic(true);
    camera->setFarClipPlane(kFarPlane);
    camera->setBackgroundColor(kSky);
    return camera;
}

void KickCameras::pose(ACam& cam, const KickPitch::CamPose& rest) {
    // The default aspect is fine here, since the position depends on the ground centre, the angles
    // and the distance alone.
    const GroundView at = GroundView::of(rest);
    cam.transform().setPosition(at.position());
    cam.transform().setEulerAngles({rest.pitch, rest.yaw, 0.0f});
    if (Camera* c = cam.camera()) c->setOrthographicSize(rest.size);
}

KickCameras KickCameras::build(GameObject* parent) {
    using namespace KickPitch;
    KickCameras set;
    set.forward = make<ForwardCam>("forwardCam", kForwardCam, parent);
    set.leftCornor = make<CornorCam>("leftCornorCam", kLeftCornerCam, parent);
    set.rightCornor = make<CornorCam>("rightCornorCam", kRightCornerCam, parent);
    // Both sides share one class whose flag starts as true. It has to be cleared before init or
    // putBall reads it, or the right camera would work out the left one's bounds and ball place.
    set.rightCornor->isLeftCam = false;
    set.leftSide = make<SideCam>("leftSideCam", kLeftSideCam, parent);
    set.rightSide = make<SideCam>("rightSideCam", kRightSideCam, parent);
    set.rightSide->isLeftCam = false;
    return set;
}

}  // namespace brv
