#include "platform/render/QtRenderLight.hpp"

#include <QColor>
#include <algorithm>

#include "platform/render/NodePose.hpp"
#include "platform/render/QtScene.hpp"

namespace brv {
namespace {

// The engine has no ambient light of its own: the sun also lifts the shaded sides by this
// share of its colour, so they are not black.
constexpr float kAmbientShare = 0.35f;

}  // namespace

QtRenderLight::QtRenderLight(std::shared_ptr<QtScene> scene) : scene_(std::move(scene)) {
    setSettings(settings_);
}

QtRenderLight::~QtRenderLight() {
    scene_->shadows().setLight(this, std::nullopt);
    delete node_.data();
}

void QtRenderLight::setWorldTransform(const glm::mat4& world) {
    if (world == world_) return;
    world_ = world;
    NodePose::write(node_, toQtPose(world_));
    reportShadow();
}

void QtRenderLight::setVisible(bool visible) {
    visible_ = visible;
    setProp(node_, "visible", visible_);
    reportShadow();
}

void QtRenderLight::setSettings(const LightSettings& settings) {
    bool kindChanged = !node_ || settings.directional != settings_.directional;
    settings_ = settings;
    if (kindChanged) {
        delete node_.data();
        node_ = scene_->objects().make(settings_.directional ? "DirectionalLight" : "PointLight",
                                       scene_->root());
        NodePose::write(node_, toQtPose(world_));
        setProp(node_, "visible", visible_);
    }
    setProp(node_, "color", toQColor(glm::vec4(settings_.color, 1.0f)));
    setProp(node_, "brightness", settings_.intensity);
    glm::vec3 ambient = settings_.directional ? settings_.color * kAmbientShare : glm::vec3(0.0f);
    setProp(node_, "ambientColor", toQColor(glm::vec4(ambient, 1.0f)));
    reportShadow();
}

void QtRenderLight::reportShadow() {
    std::optional<glm::vec3> direction;
    // A directional light shines along its local +z.
    if (settings_.directional && settings_.castsShadow && visible_)
        direction = glm::vec3(world_ * glm::vec4(0, 0, 1, 0));
    scene_->shadows().setLight(this, direction);
}

}  // namespace brv
