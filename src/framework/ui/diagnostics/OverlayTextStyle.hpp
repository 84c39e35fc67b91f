#pragma once
// How an overlay label is drawn: its text colour (red, green, blue, alpha), the width each
// character takes, in layout points, and where in its rectangle the text sits.

#include <glm/vec4.hpp>

namespace brv {

enum class OverlayAlign { MiddleRight, UpperLeft };

struct OverlayTextStyle {
    glm::vec4 normalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fixedWidth = 11.0f;
    OverlayAlign alignment = OverlayAlign::MiddleRight;
};

}  // namespace brv
