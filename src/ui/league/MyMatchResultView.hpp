#pragma once
// TODO: the result and rewards screen of the player's league or cup match. Not built yet: create
// opens nothing and returns null, and the caller goes back to the hub.

#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class MyMatchResultView : public Component {
public:
    static MyMatchResultView* create(const MatchResult& /*result*/) { return nullptr; }
};

}  // namespace brv
