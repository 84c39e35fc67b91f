/*
 * Builds each shape as corners, texture coordinates and the triangles of one face, then lets
 * twoSided() add the other face before the mesh is registered under its name.
 */
#include "kick/effects/KickMeshes.hpp"

#include <cmath>
#include <numbers>

#include "engine/render/RenderBackend.hpp"

namespace brv::KickMeshes {

namespace {

// The back face reuses the same corners with each triangle's last two indices swapped: 0, 3, 2
// also yields 0, 2, 3. Both faces therefore share one normal, and the strip's 4 corners carry 12
// indices.
MeshData twoSided(std::vector<glm::vec3> corners, std::vector<glm::vec2> uvs, glm::vec3 normal,
                  std::vector<uint32_t> oneFace) {
    MeshData m;
    // The corner count is read here, before the corners are moved away on the next line.
    m.normals.assign(corners.size(), normal);
    m.positions = std::move(corners);
    m.uvs = std::move(uvs);
    m.indices = oneFace;
    for (size_t i = 0; i + 2 < oneFace.size(); i += 3)
        m.indices.insert(m.indices.end(), {oneFace[i], oneFace[i + 2], oneFace[i + 1]});
    return m;
}

MeshData ring(float outer, float inner, int segments) {
    std::vector<glm::vec3> corners;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> face;
    // The loop includes i == segments, which repeats the first corner pair with u = 1 so the
    // texture does not run backward across the seam. 48 segments give 49 pairs, or 98 corners.
    for (int i = 0; i <= segments; ++i) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 dir{std::sin(a), 0.0f, std::cos(a)};
        corners.insert(corners.end(), {dir * outer, dir * inner});
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        uvs.insert(uvs.end(), {{u, 0.0f}, {u, 1.0f}});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // Outer corners have even indices and inner ones odd. The last of 48 segments starts at 94
        // and ends at 97, the final corner.
        const uint32_t o = 2 * i;
        face.insert(face.end(), {o, o + 2, o + 1, o + 1, o + 2, o + 3});
    }
    return twoSided(std::move(corners), std::move(uvs), {0, 1, 0}, std::move(face));
}

}  // namespace

void registerAll(RenderBackend& render) {
    if (!render.firstUse("KickMeshes")) return;
    render.registerMesh(kStrip,
                        twoSided({{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 1}, {-0.5f, 0, 1}},
                                 {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 0}, {0, 3, 2, 0, 2, 1}));
    render.registerMesh(kArrowHead, twoSided({{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0, 1}},
                                             {{0, 0}, {0, 1}, {1, 0.5f}}, {0, 1, 0}, {0, 2, 1}));
    render.registerMesh(
        kCard, twoSided({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                        {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {0, 0, 1}, {0, 1, 2, 0, 2, 3}));
    render.registerMesh(kRing, ring(0.5f, 0.44f, 48));
}

}  // namespace brv::KickMeshes
