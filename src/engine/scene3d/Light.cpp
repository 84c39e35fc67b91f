/*
 * Keeps a light's settings in the component and copies the whole set to its render node after each
 * change. Changes made before the node exists are stored, and createNode() applies them when the
 * component wakes.
 */
#include "engine/scene3d/Light.hpp"

namespace brv {

Light::Light() = default;
Light::~Light() = default;

LightType Light::type() const {
    return settings_.directional ? LightType::Directional : LightType::Point;
}

void Light::setType(LightType type) {
    // The backend knows only a directional flag, so anything else is a point light.
    settings_.directional = type == LightType::Directional;
    push();
}

void Light::setColor(glm::vec3 color) {
    settings_.color = color;
    push();
}

void Light::setIntensity(float intensity) {
    settings_.intensity = intensity;
    push();
}

void Light::setCastsShadows(bool on) {
    settings_.castsShadow = on;
    push();
}

std::unique_ptr<RenderLight> Light::createNode(RenderBackend& render) {
    std::unique_ptr<RenderLight> light = render.createLight();
    light->setSettings(settings_);
    return light;
}

void Light::push() {
    if (node()) node()->setSettings(settings_);
}

}  // namespace brv
