#pragma once
// TODO: the more menu: settings, help, records and the way back to the title. Not built yet: create
// opens nothing and returns null, and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class MoreView : public Component {
public:
    static MoreView* create() { return nullptr; }
};

}  // namespace brv
