#pragma once
// A named set of sprites, as an image element can show them; filled where the scene is built.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"

namespace brv {

struct Sprite {
    std::string name;
    std::string source;  // the picture's resource path, as an image element's "source" takes it
};

class Atlas : public Component {
public:
    std::vector<Sprite> SpriteList;

    // The first sprite of the name, or null.
    const Sprite* GetSpriteByName(std::string_view name) const;
};

}  // namespace brv
