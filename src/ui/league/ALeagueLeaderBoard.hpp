#pragma once
// The base of every board that the competition screen shows under its tabs (table, groups,
// knockout, schedule, scorers, assisters). The screen only knows this base: it asks the board
// showing to close with its own animation, or to show another league or cup in place.

#include <string>

#include "engine/core/Component.hpp"

namespace brv {

class ALeagueLeaderBoard : public Component {
public:
    // The team whose fixtures a schedule board shows; other boards ignore it.
    int selectedTeam = 0;

    // Dismisses the board with its animation, then destroys it.
    virtual void close() {}
    // Shows another league in place.
    virtual void switchLeague(const std::string& /*leagueIndex*/) {}
    // Shows another cup in place.
    virtual void swichCup(int /*cupID*/) {}
};

}  // namespace brv
