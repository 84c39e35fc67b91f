/*
 * Turns pointer positions and ground drags into values the kick can aim with: groundPoint scales a
 * layout point with toPixels before it casts the active camera's ray, and aimOf splits a drag into
 * direction and length.
 */
#include "kick/input/KickPointer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv::KickPointer {

glm::vec2 toPixels(Engine& engine, glm::vec2 layoutPoint) {
    const glm::vec2 view = engine.render().viewSize();
    const Input& input = engine.input();
    // At least 1 each way, so a screen without a size cannot divide by zero.
    const glm::vec2 screen{std::max(1, input.screenWidth()), std::max(1, input.screenHeight())};
    return layoutPoint * view / screen;
}

bool canceled(const Input& input) {
    if (!input.pointerReleased()) return false;
    const auto& touches = input.touches();
    // all_of is true for an empty list, so without the empty check a release with no touches would
    // count as cancelled.
    return !touches.empty() && std::all_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Canceled;
    });
}

glm::vec3 groundPoint(Engine& engine, glm::vec2 layoutPoint, float height) {
    ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    Camera* camera = cam ? cam->camera() : nullptr;
    if (!camera) return {0.0f, height, 0.0f};
    const Ray ray = camera->screenPointToRay(toPixels(engine, layoutPoint));
    auto hit =
        engine.physics().raycast(ray, PhysicsWorld::kInfinity, layerBit(KickPhysics::kGroundLayer));
    if (!hit) return {0.0f, height, 0.0f};
    return {hit->point.x, height, hit->point.z};
}

// Only the drawn length is cut: with a limit of 7, a 10 m drag keeps its unit direction and gets
// drawn 7. A drag too short to divide by gets a zero direction.
DragAim aimOf(glm::vec3 drag, float limit) {
    const float length = glm::length(drag);
    DragAim aim;
    aim.away = length < 0.00001f ? glm::vec3(0.0f) : drag / length;
    aim.drawn = std::min(length, limit);
    return aim;
}

}  // namespace brv::KickPointer
