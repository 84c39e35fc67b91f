#pragma once
// TODO: the league schedule board of the competition screen. Not built yet: create opens
// nothing and returns null, and the competition screen shows no board under that tab.

#include <string>

#include "ui/league/ALeagueLeaderBoard.hpp"

namespace brv {

class LeagueScheduleView : public ALeagueLeaderBoard {
public:
    static LeagueScheduleView* create(const std::string& /*leagueIndex*/) { return nullptr; }
};

}  // namespace brv
