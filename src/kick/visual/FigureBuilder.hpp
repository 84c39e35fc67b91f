#pragma once
// Builds a figure: a root with its FigureLook and origin at the feet; a child "body" with the
// SimpleAni and one child per animation (named after it) holding its frames, which carry
// their named points ("holdPoint") and, where the figure takes a final facing, a child
// "body"; a child "model" with the dressed pieces; and a round ground shadow.

#include <string>

#include "kick/visual/FigureLook.hpp"

namespace brv {

class GameObject;

struct FigureTraits {
    std::string name = "player";
    bool isFriend = false;
    bool isKeeper = false;
    unsigned lookSeed = 1;  // varies skin, hair and boots
};

class FigureBuilder {
public:
    static GameObject* build(const FigureTraits& traits, GameObject* parent = nullptr);
};

}  // namespace brv
