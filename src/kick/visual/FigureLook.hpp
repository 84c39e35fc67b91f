#pragma once
// Who a figure is, to the eye: its side, whether it keeps goal, and the looks that vary from
// player to player (skin, hair, boots). Sits on the figure's root object.

#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"

namespace brv {

class FigureLook : public Component {
public:
    bool isFriend = false;
    bool isKeeper = false;
    glm::vec4 skin{0.87f, 0.68f, 0.53f, 1.0f};
    int hairStyle = 0;  // 0..FigureMeshes::kHairStyles-1
    glm::vec4 hair{0.15f, 0.1f, 0.07f, 1.0f};
    glm::vec4 boots{0.08f, 0.08f, 0.09f, 1.0f};
    glm::vec4 gloves{0.95f, 0.95f, 0.92f, 1.0f};

    // A look drawn from a number, so a squad has a spread of faces that stays the same.
    static void vary(FigureLook& look, unsigned seed);
};

}  // namespace brv
