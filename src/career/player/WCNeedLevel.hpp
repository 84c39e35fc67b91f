#pragma once
// The player level at which a career's player is called up to his national team: the level
// that 28 exp a league round, over one season of his first league, would bring.

#include <string_view>

namespace brv {

class WCNeedLevel {
public:
    static constexpr int kExpPerRound = 28;

    // Level 1 (and a logged error) for a league the table lacks.
    static int getLevel(std::string_view leagueIndex);
};

}  // namespace brv
