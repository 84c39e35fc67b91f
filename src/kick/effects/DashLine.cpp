/*
 * Drives a LineRender on the same object: setPos() gives it end points, colours and dash density,
 * while update() slides its texture every frame.
 */
#include "kick/effects/DashLine.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/scene/KickInputTuning.hpp"

namespace brv {

DashLine* DashLine::create(GameObject* parent) {
    LineRender* line = LineRender::create("DashLine", parent, kPieces);
    line->setWidth(KickInputTuning::kDashLineWidth);
    line->setTexture(kTexture);
    return line->gameObject().addComponent<DashLine>();
}

// create() adds the LineRender before this component, so it is there to be found.
void DashLine::awake() { _lineRender = gameObject().getComponent<LineRender>(); }

void DashLine::update() {
    if (_lineRender)
        _lineRender->setTextureOffset(-scrollSpeed * static_cast<float>(engine().clock().time));
}

// With scaleSize 5, a 10 m line along z gives (0 + 1) * 10 * 5 * 0.5 = 25 repeats, one at 45
// degrees 37.5 and one along x 50. A line of no length gives 0.
float DashLine::repeatFor(glm::vec3 p1, glm::vec3 p2, float scaleSize) {
    const glm::vec3 d = p2 - p1;
    const float length = glm::length(d);
    float angle = 0.0f;  // degrees from the nearer of +z and -z
    if (length > 0.0f) {
        // Rounding can push the ratio just above 1, where acos returns NaN, hence the clamp.
        const float c = std::clamp(std::abs(d.z) / length, 0.0f, 1.0f);
        angle = glm::degrees(std::acos(c));
    }
    return (angle / 90.0f + 1.0f) * length * scaleSize * 0.5f;
}

void DashLine::setPos(glm::vec3 p1, glm::vec3 p2) {
    if (!_lineRender) return;
    _lineRender->setPositions(p1, p2);
    _lineRender->setColors(startColor, transparentColor);
    _lineRender->setTextureRepeat({repeatFor(p1, p2, scaleSize), 1.0f});
}

}  // namespace brv
