#pragma once
// TODO: the result of an academy run: its goals and what follows. Not built yet: create opens
// nothing and returns null, and the caller goes on without it.

#include "engine/core/Component.hpp"

namespace brv {

class ArcadeResultView : public Component {
public:
    static ArcadeResultView* create() { return nullptr; }
};

}  // namespace brv
