#pragma once
// The first step of a new career: the player's nation.
// TODO: placeholder until the career creation screens land; it opens nothing yet.

#include "engine/core/Component.hpp"

namespace brv {

class ChooseNationView : public Component {
public:
    static ChooseNationView* create() { return nullptr; }
};

}  // namespace brv
