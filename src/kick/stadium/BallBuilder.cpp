/*
 * Generates the ball's sphere mesh in code and assembles the drawn ball object from it. The mesh
 * is registered on the first build only, and each ball then refers to it by name. Panel colours
 * live in the vertices, so one material serves the whole ball.
 */
#include "kick/stadium/BallBuilder.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/visual/MeshBuilder.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {
namespace {

struct Tri {
    glm::vec3 a, b, c;
};

// An icosahedron split twice: faces near its twelve corners are dark panels, the rest white.
MeshData ballMesh() {
    // The golden ratio: corners built from 1 and t are those of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v) p = glm::normalize(p);
    const int f[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                          {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                          {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                          {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    std::vector<Tri> tris;
    for (auto& i : f) tris.push_back({v[i[0]], v[i[1]], v[i[2]]});
    // Each pass cuts a triangle into four, 20 to 80 to 320, and pushes the edge midpoints out to
    // the unit sphere. The four keep the winding of their parent.
    for (int level = 0; level < 2; ++level) {
        std::vector<Tri> finer;
        for (auto& q : tris) {
            glm::vec3 ab = glm::normalize(q.a + q.b), bc = glm::normalize(q.b + q.c),
                      ca = glm::normalize(q.c + q.a);
            finer.insert(finer.end(), {{q.a, ab, ca}, {ab, q.b, bc}, {ca, bc, q.c}, {ab, bc, ca}});
        }
        tris = std::move(finer);
    }
    MeshBuilder b;
    for (auto& q : tris) {
        glm::vec3 n = glm::normalize(q.a + q.b + q.c);
        bool panel = false;
        // v still holds just the twelve original corners. A dot product of 0.93 is about 21.6
        // degrees, and corners stand about 63 degrees apart, so no face belongs to two panels.
        for (auto& corner : v) panel = panel || glm::dot(n, corner) > 0.93f;
        b.color(panel ? glm::vec4(0.1f, 0.12f, 0.2f, 1) : glm::vec4(0.98f, 0.98f, 0.98f, 1));
        // The radius is applied only here, since the splitting and the panel test need unit
        // vectors. One normal per face keeps the facets flat.
        b.triangle(q.a * BallBuilder::kRadius, q.b * BallBuilder::kRadius,
                   q.c * BallBuilder::kRadius, n);
    }
    return b.data();
}

}  // namespace

GameObject* BallBuilder::build(GameObject* parent) {
    RenderBackend& render = Engine::current().render();
    if (render.firstUse("ball")) render.registerMesh(kMesh, ballMesh());
    GameObject* ball = GameObject::create("ball", parent);
    ball->setTag("ball");
    auto* mesh = ball->addComponent<MeshRenderer>();
    mesh->setMesh(kMesh);
    Material m;
    // Without this the dark panels, which exist only as vertex colours, would not show.
    m.vertexColors = true;
    m.roughness = 0.5f;
    mesh->setMaterial(m);
    // SimpleShadow below supplies the ground shadow, so the mesh casts none of its own.
    mesh->setCastShadows(false);
    auto* shadow = ball->addComponent<SimpleShadow>();
    shadow->size = 0.55f;
    shadow->maxHeight = 8.0f;
    return ball;
}

}  // namespace brv
