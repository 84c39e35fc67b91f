#pragma once
// TODO: the replays kept on this device. Not built yet: create opens nothing and returns null, and
// the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class ReplayView : public Component {
public:
    static ReplayView* create(bool /*autoShowAddView*/) { return nullptr; }
};

}  // namespace brv
