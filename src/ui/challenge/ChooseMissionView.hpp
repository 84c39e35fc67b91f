#pragma once
// TODO: the pages of challenge levels, reached from the title screen. Not built yet: create
// opens nothing and returns null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class ChooseMissionView : public Component {
public:
    static ChooseMissionView* create() { return nullptr; }
};

}  // namespace brv
