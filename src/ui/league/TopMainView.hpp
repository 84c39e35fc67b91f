#pragma once
// The career's top bar: money, energy and the player's level.
// TODO: placeholder until the top bar lands; it opens nothing yet.

#include "engine/core/Component.hpp"

namespace brv {

class TopMainView : public Component {
public:
    static TopMainView* create() { return nullptr; }
};

}  // namespace brv
