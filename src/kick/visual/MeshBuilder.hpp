#pragma once
// Appends flat-shaded low-poly shapes to a mesh: boxes, tapered limbs, spheres, quads.
// Every face gets its own vertices, so each facet reads as one flat colour; a four-cornered
// face shares its corners between its two triangles.

#include <array>
#include <glm/mat4x4.hpp>

#include "engine/render/RenderBackend.hpp"

namespace brv {

class MeshBuilder {
public:
    explicit MeshBuilder(glm::vec4 color = glm::vec4(1.0f)) : color_(color) {}

    MeshBuilder& color(glm::vec4 c) {
        color_ = c;
        return *this;
    }
    // The texture rows that the next boxes span, bottom to top (a whole picture by default), so
    // boxes stacked into one piece share one picture instead of each showing all of it.
    MeshBuilder& rows(float bottom, float top) {
        rows_ = {bottom, top};
        return *this;
    }
    // Everything added from now on is placed by this matrix.
    MeshBuilder& place(const glm::mat4& m) {
        place_ = m;
        return *this;
    }

    // A triangle facing along normal (wound to suit), with texture coordinates.
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec2 ua = {},
                  glm::vec2 ub = {}, glm::vec2 uc = {});
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal);
    // A box whose cross-section runs from half-sizes (x, z) at y0 to others at y1; u runs
    // across x, v down y, so a shirt picture wraps front and back alike.
    void taperedBox(float y0, glm::vec2 half0, float y1, glm::vec2 half1, glm::vec3 centre = {});
    void box(glm::vec3 centre, glm::vec3 half);
    // A limb: a prism of that many sides whose oval cross-section runs from radii (x, z) at y0
    // to others at y1, capped at both ends; rounder than a box for a few more faces.
    void prism(float y0, glm::vec2 radii0, float y1, glm::vec2 radii1, int sides);
    void sphere(glm::vec3 centre, glm::vec3 radii, int segments, int rings);
    void cylinder(glm::vec3 from, glm::vec3 to, float radius, int segments);

    MeshData& data() { return mesh_; }

private:
    glm::vec3 at(glm::vec3 p) const { return glm::vec3(place_ * glm::vec4(p, 1.0f)); }
    // A flat four-cornered face (corners in order round it), wound to face along normal.
    void face(std::array<glm::vec3, 4> corners, glm::vec3 normal, std::array<glm::vec2, 4> uvs);

    MeshData mesh_;
    glm::vec4 color_;
    glm::mat4 place_{1.0f};
    glm::vec2 rows_{1.0f, 0.0f};  // v at a box's bottom and at its top
};

}  // namespace brv
