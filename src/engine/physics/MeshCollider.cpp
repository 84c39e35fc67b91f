/*
 * Builds the Bullet shape for a triangle mesh from copies of its positions and indices, with the
 * object's scale already multiplied in. Setting a mesh only stores it and marks the shape dirty;
 * the shape itself is made when the physics world next places the collider. Mesh data that fails
 * the index check gives a logged error and a null shape.
 */
#include "engine/physics/MeshCollider.hpp"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <vector>

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {
namespace {

// Scaled copies of the triangles, which Bullet reads in place for as long as the shape lives.
struct TriangleStore {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    TriangleStore(const MeshData& mesh, glm::vec3 scale) {
        vertices.reserve(mesh.positions.size() * 3);
        for (glm::vec3 p : mesh.positions) {
            glm::vec3 s = p * scale;
            vertices.insert(vertices.end(), {s.x, s.y, s.z});
        }
        indices.assign(mesh.indices.begin(), mesh.indices.end());
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        // Bullet gets raw pointers into the two vectors, so neither may grow or be refilled from
        // here on.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(mesh.positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(part, PHY_INTEGER);
    }
};

// The base order matters: the store is built before the Bullet shape, which reads the triangles in
// its constructor, and is destroyed after it.
class OwnedMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(const MeshData& mesh, glm::vec3 scale)
        : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&array, true) {}
};

// Bullet does not check indices itself. With 4 positions, indices 0 to 3 pass and a 4 rejects the
// whole mesh.
bool validTriangles(const MeshData& mesh) {
    if (mesh.indices.size() < 3 || mesh.indices.size() % 3 != 0) return false;
    for (uint32_t i : mesh.indices)
        if (i >= mesh.positions.size()) return false;
    return true;
}

}  // namespace

void MeshCollider::setMesh(MeshData mesh) {
    mesh_ = std::make_shared<const MeshData>(std::move(mesh));
    markShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(glm::vec3 scale) const {
    if (!validTriangles(*mesh_)) {
        log::error("mesh collider on {} has no valid triangles", gameObject().name());
        return nullptr;
    }
    return std::make_unique<OwnedMeshShape>(*mesh_, scale);
}

}  // namespace brv
