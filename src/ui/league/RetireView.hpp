#pragma once
// TODO: the summary of a finished career. Not built yet: create opens nothing and returns null, and
// the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class RetireView : public Component {
public:
    static RetireView* create() { return nullptr; }
};

}  // namespace brv
