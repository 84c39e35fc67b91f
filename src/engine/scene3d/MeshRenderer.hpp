#pragma once
// Draws a mesh at its object's place. The model is shown while the component is enabled and
// its object active, and takes the object's Transform (scale included) at the end of every
// frame, after physics, routines and tweens have moved it.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/RenderedComponent.hpp"

namespace brv {

class MeshRenderer : public RenderedComponent<RenderModel> {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    // A built-in primitive ("#cube", "#sphere", ...) or a mesh registered with the backend.
    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string mesh);
    const Material& material() const { return material_; }
    void setMaterial(const Material& material);
    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool on);

private:
    std::unique_ptr<RenderModel> createNode(RenderBackend& render) override;

    std::string mesh_ = "#cube";
    Material material_;
    bool castShadows_ = true;
};

}  // namespace brv
