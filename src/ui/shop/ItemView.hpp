#pragma once
// TODO: the shop with its shoes, boosts and packs. Not built yet: create opens nothing and returns
// null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class ItemView : public Component {
public:
    static ItemView* create(int /*tab*/, bool /*gemFirst*/, bool /*agentFirst*/) { return nullptr; }
};

}  // namespace brv
