#pragma once
// TODO: the daily coin kick with its cooldown. Not built yet: create opens nothing and returns
// null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class CoinKickView : public Component {
public:
    static CoinKickView* create() { return nullptr; }
};

}  // namespace brv
