/*
 * Hands the engine its models, cameras and lights, giving each the same QtScene as a shared
 * pointer. Meshes are registered with that scene, and the debug lines are created on the first
 * showLines() call.
 */
#include "platform/render/QtRenderBackend.hpp"

#include "platform/render/QtDebugLines.hpp"
#include "platform/render/QtRenderCamera.hpp"
#include "platform/render/QtRenderLight.hpp"
#include "platform/render/QtRenderModel.hpp"
#include "platform/render/QtScene.hpp"

namespace brv {

QtRenderBackend::QtRenderBackend(QQuickItem* container)
    : scene_(std::make_shared<QtScene>(container)) {}

// Defined here because the unique_ptr to QtDebugLines needs the complete type to delete it.
QtRenderBackend::~QtRenderBackend() = default;

std::unique_ptr<RenderModel> QtRenderBackend::createModel() {
    return std::make_unique<QtRenderModel>(scene_);
}

std::unique_ptr<RenderCamera> QtRenderBackend::createCamera() {
    return std::make_unique<QtRenderCamera>(scene_);
}

std::unique_ptr<RenderLight> QtRenderBackend::createLight() {
    return std::make_unique<QtRenderLight>(scene_);
}

void QtRenderBackend::registerMesh(const std::string& name, const MeshData& mesh) {
    scene_->registerMesh(name, mesh);
}

void QtRenderBackend::showLines(const std::vector<DebugLine>& lines) {
    if (!lines_) lines_ = std::make_unique<QtDebugLines>(scene_);
    lines_->show(lines);
}

glm::vec2 QtRenderBackend::viewSize() const {
    QQuickItem* c = scene_->container();
    // A container that is gone reads as size zero, so callers must check before dividing by it.
    if (!c) return {0.0f, 0.0f};
    return {static_cast<float>(c->width()), static_cast<float>(c->height())};
}

}  // namespace brv
