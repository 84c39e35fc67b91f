#pragma once
// Alternating row background: on an image of a row template, it tints the image dark or bright
// green by the row's order when the row starts. Rows that move later keep their colour.

#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"

namespace brv {

class RenderStyle : public Component {
public:
    static constexpr glm::vec4 kEvenColor{0.18431373f, 0.44705883f, 0.05882353f, 1.0f};
    static constexpr glm::vec4 kOddColor{0.22117649f, 0.53647059f, 0.07058824f, 1.0f};

protected:
    void start() override;
};

}  // namespace brv
