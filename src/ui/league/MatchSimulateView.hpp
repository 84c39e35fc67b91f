#pragma once
// TODO: the match screen with its clock and commentary. Not built yet: create opens nothing and
// returns null, and the caller brings back a screen of its own.

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class MatchSimulateView : public Component {
public:
    static MatchSimulateView* create(const EncounterVO& /*evo*/) { return nullptr; }
};

}  // namespace brv
