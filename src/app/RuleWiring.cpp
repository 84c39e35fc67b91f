#include "app/RuleWiring.hpp"

#include <memory>

#include "app/RoundOverlays.hpp"
#include "career/league/DifficultyUtil.hpp"
#include "career/round/RoundScreens.hpp"
#include "economy/shoes/ShoesBuff.hpp"

namespace brv {

void RuleWiring::connect() {
    DifficultyUtil::extraTeammate = [] { return static_cast<bool>(ShoesBuff::extraTeammate); };
    RoundScreens::install(std::make_unique<RoundOverlays>());
}

}  // namespace brv
