#pragma once
// A static triangle mesh (goal nets, stands, boards). It never moves a body: on an object with
// a Rigidbody it follows the Transform like a trigger does.

#include <memory>

#include "engine/physics/Collider.hpp"
#include "engine/render/RenderBackend.hpp"

namespace brv {

class MeshCollider : public Collider {
public:
    const MeshData& mesh() const { return *mesh_; }
    // Only positions and indices are used; a mesh without triangles is a logged error.
    void setMesh(MeshData mesh);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
    bool joinsCompound() const override { return false; }

private:
    std::shared_ptr<const MeshData> mesh_ = std::make_shared<MeshData>();
};

}  // namespace brv
