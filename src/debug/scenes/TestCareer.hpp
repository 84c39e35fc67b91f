#pragma once
// The careers that the league and cup test scenes play on: a new career in save slot 0, which
// replaces whatever that slot held, made the current one, with the cups of its first year drawn
// and a fresh table of quick-result numbers.

#include <optional>

namespace brv {

class TestCareer {
public:
    static constexpr int kSlot = 0;
    static constexpr const char* kPlayerName = "Ivo Testar";

    // nationalTeam, when given, is the player's national team before the cups are drawn. False,
    // with a logged error, when the career could not be made.
    static bool create(int team, int nation, std::optional<int> nationalTeam = std::nullopt);
};

}  // namespace brv
