/*
 * Builds two figures with a light each and a camera of their own, and draws them inside the area
 * of a UI element. build() has to run first, since the other calls find figures, lights and
 * clothes through the objects it makes. lateUpdate() follows the area's place on the screen and
 * corrects the figures' positions when it changes, except during a walk. Resting places come from
 * restX(), which depends on the camera's shape and on whether the own side stands alone.
 */
#include "ui/kit/KitStage.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/Light.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/visual/ClothManager.hpp"
#include "kick/visual/FigureBuilder.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

// The camera looks level at the figures' hips from far enough that a whole figure fills about
// three quarters of the frame's height, its boots clear of the caption strip below.
constexpr float kCameraHeight = 0.7f;                // m
constexpr float kCameraDistance = 5.3f;              // m in front of them
constexpr float kFieldOfView = 27.0f;                // degrees, vertical
// The camera stands at negative z looking towards +z, so without this half turn the figures would
// show their backs.
constexpr float kFacingCamera = 180.0f;              // degrees about y: figures are built facing +z
// Negative z is towards the camera, so the light falls on the side that is seen.
constexpr glm::vec3 kSpotOffset{0.0f, 1.9f, -1.2f};  // above and in front of the figure
constexpr glm::vec3 kSpotColour{1.0f, 0.97f, 0.9f};  // floodlight white
constexpr int kCameraDepth = 10;                     // over any camera of the scene itself
constexpr const char* kStance = "stand";

}  // namespace

void KitStage::build() {
    GameObject* cam = GameObject::create("kitCamera", &gameObject());
    auto* camera = cam->addComponent<Camera>();
    camera->setFieldOfView(kFieldOfView);
    camera->setClearFlags(CameraClear::DepthOnly);  // the screen's backdrop stays behind them
    camera->setDepth(kCameraDepth);
    cam->transform().setPosition({0.0f, kCameraHeight, -kCameraDistance});
    cam->transform().lookAt({0.0f, kCameraHeight, 0.0f});
    // Stored before the figures are built, because restX() reads the aspect from it and would
    // otherwise assume 1.
    _camera = cam;
    _friend = buildSide(Side::Friend, restX(Side::Friend));
    _enemy = buildSide(Side::Enemy, restX(Side::Enemy));
}

GameObject* KitStage::buildSide(Side side, float x) {
    bool mine = side == Side::Friend;
    GameObject* figure = FigureBuilder::build(
        {mine ? "friend" : "enemey", mine, false, mine ? 3u : 8u}, &gameObject());
    figure->transform().setPosition({x, 0.0f, 0.0f});
    figure->transform().setEulerAngles({0.0f, kFacingCamera, 0.0f});
    if (GameObject* body = figure->find("body"))
        if (auto* ani = body->getComponent<SimpleAni>()) ani->playAni(kStance, true);
    // As a child of the figure the light walks along with it and is hidden with it. light() finds
    // it by this name. Its brightness is left to setLit().
    GameObject* spot = GameObject::create("light", figure);
    spot->transform().setPosition(figure->transform().position() + kSpotOffset);
    auto* light = spot->addComponent<Light>();
    light->setType(LightType::Point);
    light->setColor(kSpotColour);
    return figure;
}

float KitStage::restX(Side side) const {
    bool mine = side == Side::Friend;
    if (_alone && mine) return 0.0f;
    auto* camera = _camera ? _camera->getComponent<Camera>() : nullptr;
    float aspect = camera ? camera->aspect() : 1.0f;
    float halfWidth = std::tan(glm::radians(kFieldOfView) * 0.5f) * kCameraDistance * aspect;
    return (mine ? -1.0f : 1.0f) * kFrameShare * halfWidth;
}

GameObject* KitStage::figure(Side side) const {
    return side == Side::Friend ? _friend.get() : _enemy.get();
}

Light* KitStage::light(Side side) const {
    GameObject* f = figure(side);
    GameObject* spot = f ? f->find("light") : nullptr;
    return spot ? spot->getComponent<Light>() : nullptr;
}

// Sets both lights each time, so lighting one side darkens the other.
void KitStage::setLit(Side lit) {
    for (Side s : {Side::Friend, Side::Enemy})
        if (Light* l = light(s)) l->setIntensity(s == lit ? kLit : kDark);
}

// The clothes hang on the part named "model" below the figure; if the figure, that part or its
// ClothManager is missing, the call does nothing.
void KitStage::dress(Side side, int kit) {
    GameObject* f = figure(side);
    GameObject* model = f ? f->find("model") : nullptr;
    if (auto* cloth = model ? model->getComponent<ClothManager>() : nullptr)
        cloth->forceSetclothID(kit);
}

// Returns 0 when there is no figure or no clothes to ask.
int KitStage::kitOf(Side side) const {
    GameObject* f = figure(side);
    GameObject* model = f ? f->find("model") : nullptr;
    auto* cloth = model ? model->getComponent<ClothManager>() : nullptr;
    return cloth ? cloth->clothID : 0;
}

void KitStage::setShown(Side side, bool shown) {
    if (GameObject* f = figure(side)) f->setActive(shown);
}

float KitStage::xOf(Side side) const {
    GameObject* f = figure(side);
    return f ? f->transform().position().x : 0.0f;
}

// Moves the figure along x and keeps its y and z. Without a figure it returns an empty Tween.
Tween KitStage::walkTo(Side side, float x, float duration, float delay) {
    Handle<GameObject> f(figure(side));
    if (!f) return {};
    Tween& walk = _walk[side == Side::Friend ? 0 : 1];
    // An earlier walk of this side is stopped first, or two tweens would write x in the same
    // frames, for instance when the player leaves while the figures are still walking in.
    walk.kill();
    return walk = tweenTo<float>(
                      this, [f] { return f ? f->transform().position().x : 0.0f; },
                      [f](float v) {
                          // The figure can be destroyed while the tween runs; the handle then
                          // turns the step into nothing.
                          if (!f) return;
                          glm::vec3 at = f->transform().position();
                          f->transform().setPosition({v, at.y, at.z});
                      },
                      x, duration)
                      .delay(delay);
}

void KitStage::lateUpdate() {
    if (!_area || !_camera) return;
    glm::vec2 view = engine().render().viewSize();
    // A view without size would lead to a division by zero below.
    if (view.x <= 0.0f || view.y <= 0.0f) return;
    glm::vec2 centre = _area->screenCentre();
    glm::vec2 size = _area->size();
    // The area as shares of the view: in a view of 1000 by 500, an area of 400 by 200 centred on
    // (500, 200) gives 0.3, 0.2, 0.4, 0.4.
    glm::vec4 rect{(centre.x - size.x / 2) / view.x, (centre.y - size.y / 2) / view.y,
                   size.x / view.x, size.y / view.y};
    // Beyond this point the work is done only when the area has moved or changed size, so a figure
    // placed by hand is not pulled back each frame.
    if (rect == _rect) return;
    _rect = rect;
    if (auto* camera = _camera->getComponent<Camera>()) camera->setRect(rect);
    // A new screen shape: figures standing still move to the middle of their frames.
    for (Side s : {Side::Friend, Side::Enemy}) {
        GameObject* f = figure(s);
        // A figure on its way is left to its tween, which would overwrite the position anyway.
        if (!f || _walk[s == Side::Friend ? 0 : 1].active()) continue;
        glm::vec3 at = f->transform().position();
        f->transform().setPosition({restX(s), at.y, at.z});
    }
}

}  // namespace brv
