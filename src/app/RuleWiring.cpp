#include "app/RuleWiring.hpp"

#include "career/league/DifficultyUtil.hpp"
#include "economy/shoes/ShoesBuff.hpp"

namespace brv {

void RuleWiring::connect() {
    DifficultyUtil::extraTeammate = [] { return static_cast<bool>(ShoesBuff::extraTeammate); };
}

}  // namespace brv
