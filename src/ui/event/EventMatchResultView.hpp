#pragma once
// TODO: the result popup of a downloaded event match, which pays the event's reward for a win.
// Not built yet: create opens nothing and returns null, and the caller goes back to the hub.

#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class EventMatchResultView : public Component {
public:
    static EventMatchResultView* create(const MatchResult& /*result*/) { return nullptr; }
};

}  // namespace brv
