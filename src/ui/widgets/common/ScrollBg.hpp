#pragma once
// A textured backdrop whose texture drifts diagonally (the tutorial's moving pattern).

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {

class ScrollBg : public Component {
public:
    static constexpr glm::vec2 kDrift{0.0165f, -0.0165f};  // texture widths per second

    // The model drawn, owned here, and its material.
    std::unique_ptr<RenderModel> render;
    Material mat;
    glm::vec2 vec{0.0f};

protected:
    void update() override;
};

}  // namespace brv
