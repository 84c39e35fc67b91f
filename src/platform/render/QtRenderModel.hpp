#pragma once
// A model in the Qt scene: a built-in primitive or a registered mesh with one material, and
// optionally a flat ground shadow.
//
// Built-in primitives are unit sized and centred on their origin: "#cube" has edges of 1,
// "#sphere" a diameter of 1, "#cylinder" a diameter and height of 1 along y, "#rectangle" is
// 1 x 1 in the x-y plane, facing -z (seen by a camera looking along +z). "#cone" (diameter and
// height 1) stands on its origin with its tip at y = 1. "#sphere" has many triangles: keep it
// for the few round things that need it.

#include <QPointer>
#include <QUrl>
#include <memory>

#include "engine/render/RenderBackend.hpp"
#include "platform/render/GroundShadows.hpp"
#include "platform/render/QtMaterial.hpp"

namespace brv {

class QtScene;

class QtRenderModel final : public RenderModel {
public:
    explicit QtRenderModel(std::shared_ptr<QtScene> scene);
    ~QtRenderModel() override;

    void setWorldTransform(const glm::mat4& world) override;
    void setVisible(bool visible) override;
    void setMesh(const std::string& mesh) override;
    void setMaterial(const Material& material) override;
    void setCastsShadow(bool on) override;

private:
    void place();
    void updateShadow();

    std::shared_ptr<QtScene> scene_;
    QPointer<QObject> node_;
    QtMaterial material_;
    std::string mesh_;
    QUrl source_;  // the built-in primitive, when the mesh is one
    bool hasMesh_ = false;
    bool visible_ = true;
    bool castsShadow_ = false;
    bool placed_ = false;
    ShadowCaster caster_;
    QPointer<ShadowBatch> shadow_;
};

}  // namespace brv
