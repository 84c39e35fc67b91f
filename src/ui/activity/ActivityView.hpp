#pragma once
// TODO: the daily coin kick and the academy. Not built yet: create opens nothing and returns null,
// and the caller keeps its own screen.

#include "engine/core/Component.hpp"

namespace brv {

class ActivityView : public Component {
public:
    static ActivityView* create() { return nullptr; }
};

}  // namespace brv
