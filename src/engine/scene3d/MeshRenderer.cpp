#include "engine/scene3d/MeshRenderer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::setMesh(std::string mesh) {
    mesh_ = std::move(mesh);
    if (model_) model_->setMesh(mesh_);
}

void MeshRenderer::setMaterial(const Material& material) {
    material_ = material;
    if (model_) model_->setMaterial(material_);
}

void MeshRenderer::setCastShadows(bool on) {
    castShadows_ = on;
    if (model_) model_->setCastsShadow(on);
}

void MeshRenderer::awake() {
    model_ = engine().render().createModel();
    model_->setMesh(mesh_);
    model_->setMaterial(material_);
    model_->setCastsShadow(castShadows_);
    model_->setVisible(false);
    engine().frameEnded.connect(this, [this] {
        if (model_ && isActiveAndEnabled()) model_->setWorldTransform(transform().localToWorld());
    });
}

void MeshRenderer::onEnable() {
    if (!model_) return;
    model_->setWorldTransform(transform().localToWorld());
    model_->setVisible(true);
}

void MeshRenderer::onDisable() {
    if (model_) model_->setVisible(false);
}

void MeshRenderer::onDestroy() { model_.reset(); }

}  // namespace brv
