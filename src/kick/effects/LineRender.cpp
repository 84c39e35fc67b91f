/*
 * Draws a straight line as a row of equal pieces, each with one flat colour, so a gradient becomes
 * steps. place() handles geometry and paint() handles materials; each setter stores its value and
 * reruns just the one it affects, over all pieces.
 */
#include "kick/effects/LineRender.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {

namespace {
constexpr float kMinLength = 1e-4f;  // metres; a shorter line keeps its last heading
}  // namespace

LineRender* LineRender::create(std::string name, GameObject* parent, int pieces, const char* mesh) {
    GameObject* line = GameObject::create(std::move(name), parent);
    auto* l = line->addComponent<LineRender>();
    // At least one piece is made even when zero or fewer are asked for, because place() and
    // paint() divide by the piece count.
    for (int i = 0; i < std::max(1, pieces); ++i) {
        auto* r = GameObject::create("piece", line)->addComponent<MeshRenderer>();
        r->setMesh(mesh);
        r->setCastShadows(false);
        l->pieces_.push_back(r);
    }
    l->place();
    l->paint();
    return l;
}

void LineRender::setPositions(glm::vec3 from, glm::vec3 to) {
    from_ = from;
    to_ = to;
    place();
}

void LineRender::setWidth(float metres) {
    width_ = metres;
    place();
}

void LineRender::setColors(glm::vec4 start, glm::vec4 end) {
    startColor_ = start;
    endColor_ = end;
    paint();
}

void LineRender::setTexture(std::string resource) {
    texture_ = std::move(resource);
    paint();
}

void LineRender::setTextureRepeat(glm::vec2 repeat) {
    repeat_ = repeat;
    paint();
}

void LineRender::setTextureOffset(float offset) {
    offset_ = offset;
    paint();
}

// The object sits at the start with its z axis along the line, so pieces need only local z
// positions. For a 4 m line of 8 pieces each is 0.5 m long and piece 3 begins at 1.5 m.
void LineRender::place() {
    glm::vec3 d = to_ - from_;
    const float length = glm::length(d);
    const float n = static_cast<float>(pieces_.size());
    Transform& t = transform();
    t.setPosition(from_);
    // Also avoids dividing by zero when both ends coincide.
    if (length > kMinLength) t.setRotation(Transform::lookRotation(d / length));
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Transform& p = pieces_[i]->transform();
        p.setLocalPosition({0.0f, 0.0f, length * static_cast<float>(i) / n});
        // The floor on the length keeps the z scale above zero when the line has none.
        p.setLocalScale({width_, 1.0f, std::max(length, kMinLength) / n});
    }
}

void LineRender::paint() {
    const float n = static_cast<float>(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) {
        // Each piece takes the colour of its middle, and its share of the texture.
        const float at = (static_cast<float>(i) + 0.5f) / n;
        Material m;
        // Sampling at the middles means the exact end colours are not reached: a fade from alpha 1
        // to 0 over 8 pieces runs from 0.9375 down to 0.0625.
        m.color = startColor_ + (endColor_ - startColor_) * at;
        m.unlit = true;
        // A texture forces blending even at full alpha, so see-through parts of the picture, such
        // as gaps between dashes, can show what lies behind.
        m.transparent = m.color.a < 1.0f || !texture_.empty();
        m.texture = texture_;
        m.textureScale = {repeat_.x / n, repeat_.y};
        // Each piece starts where the one before it ended, so the pattern crosses the joins
        // unbroken: 25 repeats over 8 pieces give 3.125 each, and piece 2 starts at 6.25.
        m.textureOffset = {offset_ + repeat_.x * static_cast<float>(i) / n, 0.0f};
        pieces_[i]->setMaterial(m);
    }
}

}  // namespace brv
