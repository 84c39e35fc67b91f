#include "engine/scene3d/Light.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

Light::Light() = default;
Light::~Light() = default;

LightType Light::type() const {
    return settings_.directional ? LightType::Directional : LightType::Point;
}

void Light::setType(LightType type) {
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

void Light::awake() {
    node_ = engine().render().createLight();
    push();
    node_->setVisible(false);
    engine().frameEnded.connect(this, [this] {
        if (isActiveAndEnabled()) place();
    });
}

void Light::onEnable() {
    if (!node_) return;
    place();
    node_->setVisible(true);
}

void Light::onDisable() {
    if (node_) node_->setVisible(false);
}

void Light::onDestroy() { node_.reset(); }

void Light::push() {
    if (node_) node_->setSettings(settings_);
}

void Light::place() {
    if (!node_) return;
    const Transform& t = transform();
    node_->setWorldTransform(glm::translate(glm::mat4(1.0f), t.position()) *
                             glm::mat4_cast(t.rotation()));
}

}  // namespace brv
