#pragma once
// TODO: the challenge results after the last life: the page's levels and the way on. Not built yet:
// create opens nothing and returns null, and the caller goes on without it.

#include "engine/core/Component.hpp"

namespace brv {

class NextLevelView : public Component {
public:
    static NextLevelView* create() { return nullptr; }
};

}  // namespace brv
