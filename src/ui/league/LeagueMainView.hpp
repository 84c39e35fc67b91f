#pragma once
// The career hub.
// TODO: placeholder until the hub lands; it opens nothing yet.

#include "engine/core/Component.hpp"

namespace brv {

class LeagueMainView : public Component {
public:
    static LeagueMainView* create() { return nullptr; }
};

}  // namespace brv
