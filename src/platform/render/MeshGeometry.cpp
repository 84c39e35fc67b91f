/*
 * Checks a game mesh, fills in missing normals and packs the result into the byte buffers Qt draws
 * from. load() runs meshProblem() first, and the later steps rely on its answer: they index the
 * arrays without further checks. Positions and normals go through toQtVector() while qtTriangles()
 * reverses the winding; the two must stay paired, or front faces would turn into back faces.
 */
#include "platform/render/MeshGeometry.hpp"

#include <cstring>
#include <glm/geometric.hpp>

#include "base/log/Log.hpp"
#include "platform/render/QtSpace.hpp"

namespace brv {
namespace {

// at is a byte offset that moves on with each write; the caller must have sized out for everything
// it puts.
void put(QByteArray& out, qsizetype& at, const float* values, int count) {
    std::memcpy(out.data() + at, values, sizeof(float) * static_cast<size_t>(count));
    at += static_cast<qsizetype>(sizeof(float)) * count;
}

// Clockwise triangles as Qt's counter-clockwise ones (see QtSpace.hpp).
QByteArray qtTriangles(const std::vector<uint32_t>& indices) {
    QByteArray out(static_cast<qsizetype>(indices.size() * sizeof(uint32_t)), Qt::Uninitialized);
    auto* q = reinterpret_cast<uint32_t*>(out.data());
    // Swapping the last two corners turns 0, 1, 2 into 0, 2, 1. The buffer starts uninitialised
    // and is filled completely only if the index count is a multiple of 3, which meshProblem() has
    // checked.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        q[t] = indices[t];
        q[t + 1] = indices[t + 2];
        q[t + 2] = indices[t + 1];
    }
    return out;
}

}  // namespace

std::string meshProblem(const MeshData& mesh) {
    size_t n = mesh.positions.size();
    if (n == 0 || mesh.indices.empty()) return "it has no triangles";
    if (mesh.indices.size() % 3 != 0) return "its index count is not a multiple of 3";
    // An empty array means the attribute is absent; otherwise it needs one entry per vertex.
    auto matches = [n](size_t count) { return count == 0 || count == n; };
    if (!matches(mesh.normals.size()) || !matches(mesh.uvs.size()) || !matches(mesh.colors.size()))
        return "its normals, texture coordinates or colours do not match its vertex count";
    for (uint32_t i : mesh.indices)
        if (i >= n) return "an index points past its vertices";
    return {};
}

std::vector<glm::vec3> smoothNormals(const MeshData& mesh) {
    std::vector<glm::vec3> normals(mesh.positions.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto& a = mesh.positions[mesh.indices[t]];
        const auto& b = mesh.positions[mesh.indices[t + 1]];
        const auto& c = mesh.positions[mesh.indices[t + 2]];
        // Clockwise from the front in a left-handed frame: (b - a) x (c - a) points out.
        glm::vec3 face = glm::cross(b - a, c - a);
        // The cross product is as long as twice the triangle's area, so adding it unnormalised
        // lets large triangles weigh more in a shared vertex's normal.
        for (int k = 0; k < 3; ++k) normals[mesh.indices[t + static_cast<size_t>(k)]] += face;
    }
    for (auto& n : normals) {
        float length = glm::length(n);
        // A vertex that no triangle uses, or whose faces cancel out, has no direction; it gets
        // straight up instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
    }
    return normals;
}

MeshGeometry::MeshGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {}

bool MeshGeometry::load(const std::string& name, const MeshData& mesh) {
    if (std::string why = meshProblem(mesh); !why.empty()) {
        log::error("mesh {} cannot be drawn: {}", name, why);
        return false;
    }
    const std::vector<glm::vec3> normals =
        mesh.normals.empty() ? smoothNormals(mesh) : mesh.normals;
    const bool uvs = !mesh.uvs.empty();
    const bool colors = !mesh.colors.empty();
    // 6 floats make a 24-byte vertex; texture coordinates bring it to 32 and colours then to 48.
    const int floats = 6 + (uvs ? 2 : 0) + (colors ? 4 : 0);
    const int stride = floats * static_cast<int>(sizeof(float));

    // Attributes add up across loads, so the old layout has to go before the new one is declared.
    clear();
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 12, Attribute::F32Type);
    int offset = 24;
    if (uvs) {
        addAttribute(Attribute::TexCoord0Semantic, offset, Attribute::F32Type);
        offset += 8;
    }
    // Colour starts at byte 32 after texture coordinates, or at 24 without them.
    if (colors) addAttribute(Attribute::ColorSemantic, offset, Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setStride(stride);
    setPrimitiveType(PrimitiveType::Triangles);

    QByteArray vertices(static_cast<qsizetype>(mesh.positions.size()) * stride, Qt::Uninitialized);
    qsizetype at = 0;
    // The bounds start inverted so that the first vertex replaces both. They are measured on
    // converted positions, to match the vertex data.
    QVector3D lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        QVector3D p = toQtVector(mesh.positions[i]);
        QVector3D n = toQtVector(normals[i]);
        lo = QVector3D(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()), std::min(lo.z(), p.z()));
        hi = QVector3D(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()), std::max(hi.z(), p.z()));
        float pn[6] = {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()};
        // The order of these writes must match the offsets declared above.
        put(vertices, at, pn, 6);
        if (uvs) put(vertices, at, &mesh.uvs[i].x, 2);
        if (colors) put(vertices, at, &mesh.colors[i].x, 4);
    }
    setVertexData(vertices);
    setIndexData(qtTriangles(mesh.indices));
    setBounds(lo, hi);
    update();
    return true;
}

}  // namespace brv
