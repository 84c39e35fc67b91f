#pragma once
// TODO: the downloaded events and their matches. Not built yet: create opens nothing and returns
// null, and the caller brings back a screen of its own.

#include "engine/core/Component.hpp"

namespace brv {

class EventView : public Component {
public:
    static EventView* create() { return nullptr; }
};

}  // namespace brv
