#pragma once
// The fixture tables "conf/league/encounters_<n>", one per league size n: n - 1 rounds of
// n / 2 pairings "home#away" that pair positions of the league's team list. Each size is read
// once, on the main thread, and kept; the season's further cycles are built from it by the
// league fixture rules.
//
// A table is used only when every position it names can be indexed: a missing resource, a
// missing pairing, a pairing without "#", a position outside 1..n, a position twice in a round
// or fewer than n - 1 rounds rejects it with a logged error, and the league then has no fixtures.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/league/EncounterConfVO.hpp"

namespace brv {

class EncounterConfProxy {
public:
    static constexpr const char* kResourcePrefix = "conf/league/encounters_";

    static EncounterConfProxy& instance();

    // The rounds for a league of that size as the table holds them; empty when it has none.
    // Reads the table on its first request.
    const std::vector<EncounterRound>& getRounds(int teamNum);

    // The rounds of a table text, or nothing (logged) when it breaks the rules above.
    static std::optional<std::vector<EncounterRound>> parse(std::string_view xml, int teamNum,
                                                            const std::string& name);

private:
    std::map<int, std::vector<EncounterRound>> cache_;
};

}  // namespace brv
