/*
 * Turns shape descriptions into vertices and indices appended to one mesh. Each shape ends in
 * triangle or face, which apply the placement matrix, stamp the current colour and choose the
 * winding from the normal, so the shapes built on them may list corners in either direction round.
 * Colour, placement and rows stay in force until set again, so they must be set before the shape
 * they are meant for.
 */
#include "kick/visual/MeshBuilder.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace brv {

void MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec2 ua,
                           glm::vec2 ub, glm::vec2 uc) {
    a = at(a), b = at(b), c = at(c);
    // With w = 0 the placement's translation stays out of the normal; only its rotation and scale
    // act.
    normal = glm::normalize(glm::vec3(place_ * glm::vec4(normal, 0.0f)));
    // A negative dot means the corners run the wrong way round for this normal; swapping b and c
    // reverses them, and their texture coordinates must move along.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (auto [p, uv] : {std::pair{a, ua}, {b, ub}, {c, uc}}) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(normal);
        mesh_.uvs.push_back(uv);
        mesh_.colors.push_back(color_);
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    face({a, b, c, d}, normal, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
}

void MeshBuilder::face(std::array<glm::vec3, 4> p, glm::vec3 normal, std::array<glm::vec2, 4> uv) {
    for (auto& v : p) v = at(v);
    normal = glm::normalize(glm::vec3(place_ * glm::vec4(normal, 0.0f)));
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (int i = 0; i < 4; ++i) {
        mesh_.positions.push_back(p[i]);
        mesh_.normals.push_back(normal);
        mesh_.uvs.push_back(uv[i]);
        mesh_.colors.push_back(color_);
    }
    // Only the first three corners are tested, so the four must be flat, convex and in order round
    // the edge.
    bool clockwise = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), normal) >= 0;
    if (clockwise)
        mesh_.indices.insert(mesh_.indices.end(),
                             {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        mesh_.indices.insert(mesh_.indices.end(),
                             {base, base + 2, base + 1, base, base + 3, base + 2});
}

void MeshBuilder::taperedBox(float y0, glm::vec2 h0, float y1, glm::vec2 h1, glm::vec3 o) {
    // Corners: bottom ring then top ring, counter-clockwise seen from above.
    glm::vec3 lo[4] = {{-h0.x, y0, -h0.y}, {h0.x, y0, -h0.y}, {h0.x, y0, h0.y}, {-h0.x, y0, h0.y}};
    glm::vec3 hi[4] = {{-h1.x, y1, -h1.y}, {h1.x, y1, -h1.y}, {h1.x, y1, h1.y}, {-h1.x, y1, h1.y}};
    // The lower end takes the bottom row whichever of y0 and y1 it is, so a box built downwards
    // keeps its picture upright.
    float vLo = y0 < y1 ? rows_.x : rows_.y, vHi = y0 < y1 ? rows_.y : rows_.x;
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        glm::vec3 a = lo[i] + o, b = lo[j] + o, c = hi[j] + o, d = hi[i] + o;
        glm::vec3 n = glm::normalize(glm::cross(c - a, b - a));
        // The sign of the cross product depends on whether y0 is below y1, so n is compared with
        // the direction from the box's middle to the face's and turned outwards.
        if (glm::dot(n, (a + c) * 0.5f - o - glm::vec3(0, (y0 + y1) * 0.5f, 0)) < 0) n = -n;
        // u follows x on the front and back faces; the sides take the edge colour.
        auto u = [&](glm::vec3 p) {
            // The wider end sets the scale: with half-widths 0.2 and 0.1, the narrow end's corners
            // get u 0.25 and 0.75, so the picture is not squeezed there.
            float half = std::max(h0.x, h1.x);
            return std::abs(n.x) > 0.7f ? (n.x > 0 ? 0.98f : 0.02f) : 0.5f + 0.5f * p.x / half;
        };
        face({a, b, c, d}, n,
             {{{u(a - o), vLo}, {u(b - o), vLo}, {u(c - o), vHi}, {u(d - o), vHi}}});
    }
    const float up = y1 > y0 ? 1.0f : -1.0f;
    glm::vec2 top{0.5f, vHi}, bottom{0.5f, vLo};
    face({hi[0] + o, hi[1] + o, hi[2] + o, hi[3] + o}, {0, up, 0}, {top, top, top, top});
    face({lo[0] + o, lo[1] + o, lo[2] + o, lo[3] + o}, {0, -up, 0},
         {bottom, bottom, bottom, bottom});
}

void MeshBuilder::box(glm::vec3 c, glm::vec3 h) {
    taperedBox(-h.y, {h.x, h.z}, h.y, {h.x, h.z}, c);
}

void MeshBuilder::prism(float y0, glm::vec2 r0, float y1, glm::vec2 r1, int sides) {
    const float pi = std::numbers::pi_v<float>;
    auto ring = [&](float y, glm::vec2 r, int i) {
        float a = 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
        return glm::vec3(r.x * std::cos(a), y, r.y * std::sin(a));
    };
    const float up = y1 > y0 ? 1.0f : -1.0f;
    const glm::vec3 top{0, y1, 0}, bottom{0, y0, 0};
    for (int i = 0; i < sides; ++i) {
        glm::vec3 a = ring(y0, r0, i), b = ring(y0, r0, i + 1);
        glm::vec3 c = ring(y1, r1, i + 1), d = ring(y1, r1, i);
        glm::vec3 out = (a + b + c + d) * 0.25f;
        // Dropping y leaves the normal pointing straight out from the axis, level even on a
        // tapering limb.
        out.y = 0.0f;
        float u0 = static_cast<float>(i) / static_cast<float>(sides);
        float u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        face({a, b, c, d}, glm::normalize(out),
             {{{u0, rows_.x}, {u1, rows_.x}, {u1, rows_.y}, {u0, rows_.y}}});
        triangle(top, d, c, {0, up, 0});
        triangle(bottom, b, a, {0, -up, 0});
    }
}

void MeshBuilder::sphere(glm::vec3 c, glm::vec3 r, int segments, int rings) {
    const float pi = std::numbers::pi_v<float>;
    auto point = [&](int s, int q) {
        float theta = 2 * pi * s / segments, phi = pi * q / rings;
        return glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                         std::sin(phi) * std::sin(theta));
    };
    for (int q = 0; q < rings; ++q) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = point(s, q), b = point(s + 1, q), e = point(s + 1, q + 1),
                      d = point(s, q + 1);
            glm::vec3 n = glm::normalize(a + b + e + d);
            auto p = [&](glm::vec3 v) { return c + v * r; };
            // At the poles two corners of the patch coincide, so one of its triangles would have
            // no area: the first ring skips one and the last ring the other. With 8 segments and 6
            // rings that makes 80 triangles.
            if (q > 0) triangle(p(a), p(b), p(e), n);
            if (q < rings - 1) triangle(p(a), p(e), p(d), n);
        }
    }
}

void MeshBuilder::cylinder(glm::vec3 from, glm::vec3 to, float radius, int segments) {
    glm::vec3 axis = glm::normalize(to - from);
    // The helper direction must not be parallel to the axis, or the cross product would be zero
    // and could not be normalised; near-vertical axes therefore use x. For the same reason from
    // and to must differ.
    glm::vec3 side = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 u = glm::normalize(glm::cross(axis, side)), v = glm::cross(axis, u);
    const float pi = std::numbers::pi_v<float>;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2 * pi * s / segments, a1 = 2 * pi * (s + 1) / segments;
        glm::vec3 d0 = (u * std::cos(a0) + v * std::sin(a0)) * radius;
        glm::vec3 d1 = (u * std::cos(a1) + v * std::sin(a1)) * radius;
        quad(from + d0, from + d1, to + d1, to + d0, glm::normalize(d0 + d1));
        triangle(to, to + d0, to + d1, axis);
        triangle(from, from + d1, from + d0, -axis);
    }
}

}  // namespace brv
