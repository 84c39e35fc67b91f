/*
 * Turns points between world, viewport and window pixels, picks the main camera, and passes
 * settings on to the render node. The conversions all rest on pixelRect() for the camera's part of
 * the window and on halfExtent() for the size of its view; the screen versions go through viewport
 * space. Settings live in the component and are copied to the node after each change, so they can
 * be set before the node exists. Cameras list themselves while they exist, which is what main()
 * searches.
 */
#include "engine/scene3d/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneOrder.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {
namespace {
constexpr const char* kMainTag = "MainCamera";

// Every camera that exists, so that finding the main one does not walk the whole scene.
std::vector<Camera*>& allCameras() {
    // Built on first use, so it is ready for whichever camera is constructed first.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { allCameras().push_back(this); }
Camera::~Camera() { std::erase(allCameras(), this); }

Camera* Camera::main() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : allCameras()) {
        // The list holds disabled cameras and those of other engines too, so both are filtered out
        // here.
        if (!c->isActiveAndEnabled() || &c->engine() != engine) continue;
        bool tagged = c->gameObject().tag() == kMainTag;
        // The tag outranks depth: a tagged camera at depth 5 beats an untagged one at depth 0.
        // Depth decides only when both or neither have the tag.
        bool better = !best || (tagged && !bestTagged) ||
                      (tagged == bestTagged && c->depth() < best->depth());
        // Between equals the one met first in the scene wins.
        bool equal = best && tagged == bestTagged && c->depth() == best->depth();
        if (better || (equal && comesFirstInScene(*c, *best))) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

void Camera::setOrthographic(bool on) {
    settings_.orthographic = on;
    push();
}
void Camera::setFieldOfView(float degrees) {
    settings_.fieldOfView = degrees;
    push();
}
void Camera::setOrthographicSize(float halfHeight) {
    settings_.orthographicSize = halfHeight;
    push();
}
void Camera::setNearClipPlane(float distance) {
    settings_.nearPlane = distance;
    push();
}
void Camera::setFarClipPlane(float distance) {
    settings_.farPlane = distance;
    push();
}
void Camera::setRect(glm::vec4 rect) {
    settings_.viewport = rect;
    push();
}
void Camera::setDepth(int depth) {
    settings_.depth = depth;
    push();
}
CameraClear Camera::clearFlags() const {
    return settings_.clearDepthOnly ? CameraClear::DepthOnly : CameraClear::SolidColor;
}
void Camera::setClearFlags(CameraClear flags) {
    settings_.clearDepthOnly = flags == CameraClear::DepthOnly;
    push();
}
void Camera::setBackgroundColor(glm::vec4 color) {
    settings_.clearColor = color;
    push();
}

glm::vec4 Camera::pixelRect() const {
    glm::vec2 view = engine().render().viewSize();
    glm::vec4 r = settings_.viewport;
    // In a 1920 by 1080 window, a rect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}, the right
    // half.
    return {r.x * view.x, r.y * view.y, r.z * view.x, r.w * view.y};
}

float Camera::aspect() const {
    glm::vec4 px = pixelRect();
    // An empty rectangle, as with a window of no size, counts as square to avoid dividing by zero.
    return px.z > 0.0f && px.w > 0.0f ? px.z / px.w : 1.0f;
}

glm::vec2 Camera::halfExtent() const {
    float halfHeight = settings_.orthographic
                           ? settings_.orthographicSize
                           : std::tan(glm::radians(settings_.fieldOfView) * 0.5f);
    // At 60 degrees the half height is tan(30), about 0.577; an aspect of 2 makes the half width
    // about 1.155.
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::viewportToWorldPoint(glm::vec3 viewport) const {
    // Maps 0..1 to -1..1, so the viewport's centre (0.5, 0.5) falls on the camera's axis.
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec2 half = halfExtent();
    // A perspective view widens with distance, so the offset is multiplied by z; an orthographic
    // one keeps its size and z only moves the point forward.
    glm::vec3 local = settings_.orthographic ? glm::vec3(ndc * half, viewport.z)
                                             : glm::vec3(ndc * half * viewport.z, viewport.z);
    return glm::vec3(transform().rigidToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
    glm::vec3 local = glm::vec3(glm::inverse(transform().rigidToWorld()) * glm::vec4(world, 1.0f));
    glm::vec2 half = halfExtent();
    // The reverse of viewportToWorldPoint: perspective divides by the distance in front. A point
    // behind the camera comes back with a negative z, which callers can test, as its x and y are
    // then mirrored.
    glm::vec2 ndc =
        settings_.orthographic ? glm::vec2(local) / half : glm::vec2(local) / (half * local.z);
    return {ndc * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::screenToViewportPoint(glm::vec3 screen) const {
    glm::vec4 px = pixelRect();
    // With no area to divide by, the point goes to the bottom-left corner and keeps its distance.
    if (px.z <= 0.0f || px.w <= 0.0f) return {0.0f, 0.0f, screen.z};
    return {(screen.x - px.x) / px.z, (screen.y - px.y) / px.w, screen.z};
}

glm::vec3 Camera::viewportToScreenPoint(glm::vec3 viewport) const {
    glm::vec4 px = pixelRect();
    return {px.x + viewport.x * px.z, px.y + viewport.y * px.w, viewport.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Ray Camera::viewportPointToRay(glm::vec2 viewport) const {
    // The ray starts on the near plane, so nothing between the camera and it is met.
    glm::vec3 onNear = viewportToWorldPoint({viewport, settings_.nearPlane});
    if (settings_.orthographic) return {onNear, transform().forward()};
    // Perspective rays fan out from the camera's position, so each has its own direction, while
    // orthographic rays are parallel.
    return {onNear, glm::normalize(onNear - transform().position())};
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
    return viewportPointToRay(glm::vec2(screenToViewportPoint({screen, 0.0f})));
}

std::unique_ptr<RenderCamera> Camera::createNode(RenderBackend& render) {
    std::unique_ptr<RenderCamera> camera = render.createCamera();
    camera->setSettings(settings_);
    return camera;
}

void Camera::setShown(RenderCamera& node, bool shown) {
    // The base class changes visibility alone; a camera must also be switched on or off as a view.
    node.setActive(shown);
    node.setVisible(shown);
}

void Camera::push() {
    // Before waking there is no node; createNode() hands over the stored settings later.
    if (node()) node()->setSettings(settings_);
}

}  // namespace brv
