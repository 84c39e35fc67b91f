/*
 * Keeps one Qt model node in step with what the engine sets, and enters it in a ground shadow
 * batch while a shadow is due. Visibility, mesh, pose and the shadow flag are remembered, so their
 * setters may come in any order. The node shows only while visible_ and hasMesh_ both hold; the
 * shadow needs castsShadow_ as well, which updateShadow checks whenever one of the three changes.
 */
#include "platform/render/QtRenderModel.hpp"

#include <array>
#include <string_view>

#include "base/log/Log.hpp"
#include "platform/render/NodePose.hpp"
#include "platform/render/QtScene.hpp"

namespace brv {
namespace {

// Qt's built-in primitives measure 100 units.
constexpr float kPrimitiveScale = 0.01f;

struct Primitive {
    std::string_view name;
    const char* source;
};
constexpr std::array<Primitive, 5> kPrimitives{{{"#cube", "#Cube"},
                                                {"#sphere", "#Sphere"},
                                                {"#cylinder", "#Cylinder"},
                                                {"#cone", "#Cone"},
                                                {"#rectangle", "#Rectangle"}}};

const char* primitiveSource(std::string_view name) {
    for (const auto& p : kPrimitives)
        if (p.name == name) return p.source;
    // Null sends setMesh on to the registered meshes.
    return nullptr;
}

}  // namespace

QtRenderModel::QtRenderModel(std::shared_ptr<QtScene> scene) : scene_(std::move(scene)) {
    node_ = scene_->objects().make("Model", scene_->root());
    setProp(node_, "receivesShadows", false);  // shadows are the flat ground ones
    setProp(node_, "castsShadows", false);
    setProp(node_, "visible", false);  // until it has a mesh
}

QtRenderModel::~QtRenderModel() {
    // The batch was given the address of caster_, a member of this object, so it must drop it
    // before the object goes.
    if (shadow_) shadow_->remove(&caster_);
    // Shared meshes and images are let go first (see QtMaterial.hpp).
    material_.release();
    setObjectProp(node_, "geometry", nullptr);
    delete node_.data();
}

void QtRenderModel::setWorldTransform(const glm::mat4& world) {
    // placed_ lets the first call through even when the matrix equals the one caster_ starts with.
    if (placed_ && world == caster_.world) return;
    caster_.world = world;
    placed_ = true;
    place();
    if (shadow_) shadow_->casterMoved();
}

void QtRenderModel::place() { NodePose::write(node_, toQtPose(caster_.world), caster_.unitScale); }

void QtRenderModel::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    setProp(node_, "visible", visible_ && hasMesh_);
    updateShadow();
}

void QtRenderModel::setMesh(const std::string& mesh) {
    // A name that was not found is looked up again on the next call, so a mesh registered later
    // can still be picked up.
    if (hasMesh_ && mesh == mesh_) return;
    mesh_ = mesh;
    MeshGeometry* geometry = nullptr;
    const char* primitive = primitiveSource(mesh);
    if (!primitive) {
        geometry = scene_->mesh(mesh);
        if (!geometry) log::error("3D mesh {} is neither built in nor registered", mesh);
    }
    hasMesh_ = primitive || geometry;
    source_ = primitive ? QUrl(primitive) : QUrl();
    // A "#cube" of 100 units times 0.01 has an edge of 1; registered meshes keep their own size.
    caster_.unitScale = primitive ? QVector3D(1, 1, 1) * kPrimitiveScale : QVector3D(1, 1, 1);
    // Both properties are written each time: a registered mesh clears the source left by a
    // primitive, and a primitive clears the geometry.
    setObjectProp(node_, "geometry", geometry);
    setProp(node_, "source", source_);
    setProp(node_, "visible", visible_ && hasMesh_);
    place();
    // The batch depends on the mesh. Without clearing shadow_ here, updateShadow would return
    // early and leave the caster in the old mesh's batch.
    if (shadow_) shadow_->remove(&caster_);
    shadow_ = nullptr;
    updateShadow();
}

void QtRenderModel::setMaterial(const Material& material) {
    material_.apply(*scene_, node_, material);
}

void QtRenderModel::setCastsShadow(bool on) {
    if (on == castsShadow_) return;
    castsShadow_ = on;
    updateShadow();
}

void QtRenderModel::updateShadow() {
    bool wanted = castsShadow_ && visible_ && hasMesh_;
    if (!wanted) {
        if (shadow_) shadow_->remove(&caster_);
        shadow_ = nullptr;
        return;
    }
    if (shadow_) return;
    shadow_ = scene_->shadows().batchFor(mesh_, source_, scene_->mesh(mesh_));
    if (shadow_) shadow_->add(&caster_);
}

}  // namespace brv
