#pragma once
// TODO: the countdown offer of one more goal attempt for gems at the end of the second half. Not
// built yet: create opens nothing and returns null, and the match goes on without the offer.

#include "career/league/EncounterVO.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class UseGTCDView : public Component {
public:
    static UseGTCDView* create(const EncounterVO& /*evo*/) { return nullptr; }
};

}  // namespace brv
