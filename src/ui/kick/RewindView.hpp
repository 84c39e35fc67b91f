#pragma once
// TODO: the offer to rewind a lost attempt for gems; declining it ends the attempt. Not built yet:
// create opens nothing and returns null, and the caller goes on without it.

#include "engine/core/Component.hpp"

namespace brv {

class RewindView : public Component {
public:
    static RewindView* create() { return nullptr; }
};

}  // namespace brv
