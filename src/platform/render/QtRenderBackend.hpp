#pragma once
// The engine's 3D renderer on Qt Quick 3D. It draws into a window item (the game window's
// "layer3d" item, under the UI): every camera becomes a View3D stacked inside that item, all
// showing one shared scene. Main thread only.

#include <memory>

#include "engine/render/RenderBackend.hpp"

class QQuickItem;

namespace brv {

class QtScene;
class QtDebugLines;

class QtRenderBackend final : public RenderBackend {
public:
    explicit QtRenderBackend(QQuickItem* container);
    ~QtRenderBackend() override;

    std::unique_ptr<RenderModel> createModel() override;
    std::unique_ptr<RenderCamera> createCamera() override;
    std::unique_ptr<RenderLight> createLight() override;
    void registerMesh(const std::string& name, const MeshData& mesh) override;
    // The item's size in logical pixels (those of pointer events).
    glm::vec2 viewSize() const override;

protected:
    void showLines(const std::vector<DebugLine>& lines) override;

private:
    std::shared_ptr<QtScene> scene_;
    std::unique_ptr<QtDebugLines> lines_;
};

}  // namespace brv
