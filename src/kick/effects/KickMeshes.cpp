#include "kick/effects/KickMeshes.hpp"

#include "engine/render/RenderBackend.hpp"

namespace brv::KickMeshes {

namespace {

MeshData twoSided(std::vector<glm::vec3> corners, std::vector<glm::vec2> uvs, glm::vec3 normal,
                  std::vector<uint32_t> oneFace) {
    MeshData m;
    m.normals.assign(corners.size(), normal);
    m.positions = std::move(corners);
    m.uvs = std::move(uvs);
    m.indices = oneFace;
    for (size_t i = 0; i + 2 < oneFace.size(); i += 3)
        m.indices.insert(m.indices.end(), {oneFace[i], oneFace[i + 2], oneFace[i + 1]});
    return m;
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
}

}  // namespace brv::KickMeshes
