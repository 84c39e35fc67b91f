/*
 * Holds the mesh name, material and shadow flag, and forwards each change to the render model if
 * there is one. Values set earlier wait in the members until createNode() applies them.
 */
#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::setMesh(std::string mesh) {
    mesh_ = std::move(mesh);
    // Passes the member, as the parameter has been moved from.
    if (node()) node()->setMesh(mesh_);
}

void MeshRenderer::setMaterial(const Material& material) {
    material_ = material;
    if (node()) node()->setMaterial(material_);
}

void MeshRenderer::setCastShadows(bool on) {
    castShadows_ = on;
    if (node()) node()->setCastsShadow(on);
}

std::unique_ptr<RenderModel> MeshRenderer::createNode(RenderBackend& render) {
    std::unique_ptr<RenderModel> model = render.createModel();
    model->setMesh(mesh_);
    model->setMaterial(material_);
    model->setCastsShadow(castShadows_);
    return model;
}

}  // namespace brv
