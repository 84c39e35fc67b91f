#pragma once
// A light of the 3D scene. A directional light shines along its object's +z; a point light
// shines all round from its object's position. It lights while enabled and its object active.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {

enum class LightType { Directional, Point };

class Light : public Component {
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

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void push();
    void place();

    LightSettings settings_;
    std::unique_ptr<RenderLight> node_;
};

}  // namespace brv
