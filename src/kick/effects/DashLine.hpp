#pragma once
// The dashed aiming line: a line that fades from white to transparent along its length, whose
// dashes run toward its end at scrollSpeed texture lengths a second of game time. A line
// across the pitch gets up to twice as many dashes per metre as one pointing at the goal, so
// the dashes look even from the tilted camera.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class LineRender;

class DashLine : public Component {
public:
    static constexpr const char* kTexture = "kick/dashLine.svg";
    static constexpr int kPieces = 8;  // steps of the fade

    float scrollSpeed = 2.0f;
    float scaleSize = 5.0f;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 transparentColor{1.0f, 1.0f, 1.0f, 0.0f};

    // A dashed line object under parent.
    static DashLine* create(GameObject* parent);

    void setPos(glm::vec3 p1, glm::vec3 p2);
    // The texture's repeat along the line for two end points.
    static float repeatFor(glm::vec3 p1, glm::vec3 p2, float scaleSize);
    LineRender* line() const { return _lineRender; }

protected:
    void awake() override;
    void update() override;

private:
    LineRender* _lineRender = nullptr;
};

}  // namespace brv
