#pragma once
// A light of the 3D scene. A directional light shines along its object's +z; a point light
// shines all round from its object's position. It lights while enabled and its object active.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/RenderedComponent.hpp"

namespace brv {

enum class LightType { Directional, Point };

class Light : public RenderedComponent<RenderLight> {
public:
    Light();
    ~Light() override;

    LightType type() const;
    void setType(LightType type);
    glm::vec3 color() const { return settings_.color; }
    void setColor(glm::vec3 color);
    float intensity() const { return settings_.intensity; }
    void setIntensity(float intensity);
    bool castsShadows() const { return settings_.castsShadow; }
    void setCastsShadows(bool on);

private:
    std::unique_ptr<RenderLight> createNode(RenderBackend& render) override;
    glm::mat4 placement() const override { return transform().rigidToWorld(); }
    void push();

    LightSettings settings_;
};

}  // namespace brv
