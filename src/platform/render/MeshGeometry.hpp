#pragma once
// A mesh made by the game, handed to Qt Quick 3D: vertices interleaved as position, normal,
// texture coordinate and colour (the last two when given), mirrored into Qt's space.

#include <QQuick3DGeometry>
#include <string>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class MeshGeometry final : public QQuick3DGeometry {
    Q_OBJECT
public:
    explicit MeshGeometry(QQuick3DObject* parent = nullptr);
    // Replaces the geometry; false (logged, geometry unchanged) when the data is inconsistent.
    bool load(const std::string& name, const MeshData& mesh);
};

// Why the mesh cannot be drawn, or empty when it can.
std::string meshProblem(const MeshData& mesh);

// Per-vertex normals from the triangles, for meshes that come without them.
std::vector<glm::vec3> smoothNormals(const MeshData& mesh);

}  // namespace brv
