#pragma once
// The ground footprint of its object's camera, drawn for developers as yellow one-frame debug
// lines: the outline through the points where the rays of the four viewport corners meet the
// ground (y = 0), and a line from the centre's point to the top edge's, so the outline shows
// which way the camera looks. Only while that camera is on. Development runs only; in any
// other run it switches itself off when created.

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/math/Ray.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {

class Camera;

class CameraZone : public Component {
public:
    static constexpr glm::vec4 kColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // Where the ray meets the ground plane, behind its origin too; a ray parallel to the
    // ground gives its own origin.
    static glm::vec3 groundHit(const Ray& ray);
    // The outline (0, 0) to (0, 1) to (1, 1) to (1, 0) and back, then (0.5, 0.5) to (0.5, 1),
    // in viewport points of the camera.
    static std::array<DebugLine, 5> footprint(const Camera& camera);

protected:
    void awake() override;
    void update() override;
};

}  // namespace brv
