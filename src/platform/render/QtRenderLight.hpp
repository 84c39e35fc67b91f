#pragma once
// A directional or point light in the shared scene. A directional light that casts shadows
// drives the flat ground shadows; Qt's shadow maps stay off for their cost.

#include <QPointer>
#include <memory>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class QtScene;

class QtRenderLight final : public RenderLight {
public:
    explicit QtRenderLight(std::shared_ptr<QtScene> scene);
    ~QtRenderLight() override;

    void setWorldTransform(const glm::mat4& world) override;
    void setVisible(bool visible) override;
    void setSettings(const LightSettings& settings) override;

private:
    void reportShadow();

    std::shared_ptr<QtScene> scene_;
    QPointer<QObject> node_;
    LightSettings settings_;
    glm::mat4 world_{1.0f};
    bool visible_ = true;
};

}  // namespace brv
