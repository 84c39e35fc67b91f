#pragma once
// A flat two-point line laid in the scene: a strip of the given width from one point to the
// other, turned to face up, in one colour or fading along its length. The strip is cut into
// equal pieces so that a fade needs no per-vertex colour; a texture runs along the length,
// repeated and offset as a whole.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/effects/KickMeshes.hpp"

namespace brv {

class MeshRenderer;

class LineRender : public Component {
public:
    // A new line object under parent with the given number of pieces (1 for a plain line),
    // drawn with one of the flat meshes of KickMeshes.
    static LineRender* create(std::string name, GameObject* parent, int pieces = 1,
                              const char* mesh = KickMeshes::kStrip);

    void setPositions(glm::vec3 from, glm::vec3 to);
    glm::vec3 from() const { return from_; }
    glm::vec3 to() const { return to_; }
    void setWidth(float metres);
    void setColor(glm::vec4 color) { setColors(color, color); }
    // Colour at the start and at the end; the pieces step between them.
    void setColors(glm::vec4 start, glm::vec4 end);
    glm::vec4 startColor() const { return startColor_; }
    glm::vec4 endColor() const { return endColor_; }
    void setTexture(std::string resource);
    // The texture's repeat along and across the whole line, and its offset along it.
    void setTextureRepeat(glm::vec2 repeat);
    void setTextureOffset(float offset);
    glm::vec2 textureRepeat() const { return repeat_; }
    float textureOffset() const { return offset_; }
    void show(bool on) { gameObject().setActive(on); }
    bool shown() const { return gameObject().activeSelf(); }

private:
    void place();
    void paint();

    std::vector<MeshRenderer*> pieces_;
    glm::vec3 from_{0.0f}, to_{0.0f, 0.0f, 1.0f};
    float width_ = 0.2f;
    glm::vec4 startColor_{1.0f}, endColor_{1.0f};
    std::string texture_;
    glm::vec2 repeat_{1.0f};
    float offset_ = 0.0f;
};

}  // namespace brv
