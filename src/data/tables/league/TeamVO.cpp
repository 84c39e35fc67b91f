#include "data/tables/league/TeamVO.hpp"

#include <algorithm>

#include "base/math/Rounding.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv {
namespace {
struct LevelLine {
    float strongest;
    float span;  // levels between the strongest and the weakest club
};
constexpr LevelLine kTopLevels{70.0f, 35.0f};
constexpr LevelLine kMiddleLevels{34.0f, 27.0f};
constexpr int kBottomLevel = 1;
}  // namespace

float TeamVO::clampledAblity() const { return std::clamp(ability, kMinAbility, kMaxAbility); }

int TeamVO::needPlayerLevel() const {
    if (forceNeedPlayerLevel > 0) return forceNeedPlayerLevel;
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(initLeagueIndex);
    if (!league || (league->difficulty != 3 && league->difficulty != 2)) return kBottomLevel;
    // A league of one team (a broken row) puts its only club at the top.
    float t = league->teamNum > 1
                  ? static_cast<float>(abilityOrder - 1) / static_cast<float>(league->teamNum - 1)
                  : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const LevelLine& line = league->difficulty == 3 ? kTopLevels : kMiddleLevels;
    return roundHalfEven(line.strongest - line.span * t);
}

}  // namespace brv
