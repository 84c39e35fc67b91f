/*
 * Builds the aids as objects and components, mostly under one "debugAids" object, and then only
 * listens for F1. The order within the build matters where an aid looks for its neighbours as it
 * wakes.
 */
#include "debug/aids/KickDebugAids.hpp"

#include "debug/aids/BuffInKickScene.hpp"
#include "debug/aids/BuffNameRender.hpp"
#include "debug/aids/CameraZone.hpp"
#include "debug/aids/FollowLastHitBallPlayer.hpp"
#include "debug/aids/RestartWhenKeyDown.hpp"
#include "debug/aids/ShowFPS.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/NullUi.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/camera/ACam.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/list/SimpleVList.hpp"

namespace brv {

namespace {
constexpr glm::vec3 kMarkerTilt{180.0f, 0.0f, 0.0f};  // the cone points down at the player
}  // namespace

GameObject* KickDebugAids::build(GameObject* root) {
    GameObject* object = GameObject::create("debugAids", root);
    object->addComponent<RestartWhenKeyDown>();
    // The read-out needs an object of its own: ShowFPS deactivates its whole object, which on the
    // shared one would also stop the shortcut keys and the F1 check.
    GameObject* readout = GameObject::create("fpsReadout", object);
    readout->addComponent<ShowFPS>();
    object->addComponent<KickDebugAids>()->fpsReadout = readout;
    buildMarker(object);
    // Without a root only the footprints are left out. Each CameraZone goes on the camera's own
    // object, because that is where it looks for the Camera.
    if (root)
        for (ACam* cam : root->getComponentsInChildren<ACam>(true))
            cam->gameObject().addComponent<CameraZone>();
    buildBuffList();
    return object;
}

void KickDebugAids::buildMarker(GameObject* parent) {
    GameObject* marker = GameObject::create("lastHitBallMarker", parent);
    marker->transform().setLocalScale(glm::vec3(kMarkerSize));
    marker->transform().setLocalEulerAngles(kMarkerTilt);
    auto* renderer = marker->addComponent<MeshRenderer>();
    renderer->setMesh("#cone");
    renderer->setCastShadows(false);
    Material look;
    look.color = CameraZone::kColor;
    look.unlit = true;
    renderer->setMaterial(look);
    renderer->setEnabled(false);  // until somebody has touched the ball
    // Sits on the marker itself, since it moves its own object and switches the renderer found
    // there.
    marker->addComponent<FollowLastHitBallPlayer>();
}

void KickDebugAids::buildBuffList() {
    // A run without a UI toolkit (headless) has no lists.
    if (dynamic_cast<NullUiBackend*>(&Engine::current().ui())) return;
    GameObject* panel = UiElement::instantiate(kBuffList);
    if (!panel) return;
    if (GameObject* content = UiPath::find(*panel, "list/content")) {
        auto* list = content->addComponent<SimpleVList>();
        list->renderTemplate = RenderTemplate::of<BuffNameRender>(BuffNameRender::kTemplate);
    }
    // Comes last because its awake searches the children for the SimpleVList just once; the list
    // and its row template must be in place by then.
    panel->addComponent<BuffInKickScene>();
}

void KickDebugAids::awake() {
    if (!isEditorRun()) setEnabled(false);
}

void KickDebugAids::update() {
    if (!engine().input().keyPressed(Key::F1)) return;
    // Flips the object's own active flag, so the first press shows the read-out that ShowFPS hid
    // in awake. If the object is gone, the key does nothing.
    if (GameObject* readout = fpsReadout.get()) readout->setActive(!readout->activeSelf());
}

}  // namespace brv
