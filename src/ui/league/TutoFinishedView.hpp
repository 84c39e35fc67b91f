#pragma once
// TODO: the end of the introductory levels, with the goal particles. Not built yet: create opens
// nothing and returns null, and the caller goes on without it.

#include "engine/core/Component.hpp"

namespace brv {

class TutoFinishedView : public Component {
public:
    static TutoFinishedView* create() { return nullptr; }
};

}  // namespace brv
