#pragma once
// How an overlay label is drawn: its text colour (red, green, blue, alpha) and the width each
// character takes, in layout points.

#include <glm/vec4.hpp>

namespace brv {

struct OverlayTextStyle {
    glm::vec4 normalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fixedWidth = 11.0f;
};

}  // namespace brv
