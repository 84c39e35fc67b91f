/*
 * Turns five viewport rays of the camera into ground points and joins them into lines, which
 * update submits again every frame.
 */
#include "debug/aids/CameraZone.hpp"

#include "base/math/Plane.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {

glm::vec3 CameraZone::groundHit(const Ray& ray) {
    static const Plane ground({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    const auto distance = ground.intersect(ray);
    return distance ? ray.pointAt(*distance) : ray.origin;
}

std::array<DebugLine, 5> CameraZone::footprint(const Camera& camera) {
    auto hit = [&camera](float x, float y) { return groundHit(camera.viewportPointToRay({x, y})); };
    // The corners run round the edge of the view; swapping two neighbours would make the outline
    // cross itself.
    const glm::vec3 corners[4] = {hit(0, 0), hit(0, 1), hit(1, 1), hit(1, 0)};
    std::array<DebugLine, 5> lines;
    // The modulo closes the outline: i = 3 joins corner 3 to corner (3 + 1) % 4 = 0.
    for (int i = 0; i < 4; ++i) lines[i] = {corners[i], corners[(i + 1) % 4], kColor};
    lines[4] = {hit(0.5f, 0.5f), hit(0.5f, 1.0f), kColor};
    return lines;
}

void CameraZone::awake() {
    if (!isEditorRun()) setEnabled(false);
}

void CameraZone::update() {
    const Camera* camera = gameObject().getComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return;
    for (const DebugLine& line : footprint(*camera)) engine().render().drawLine(line);
}

}  // namespace brv
