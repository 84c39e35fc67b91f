#pragma once
// TODO: the cup schedule board of the competition screen. Not built yet: create opens nothing
// and returns null, and the competition screen shows no board under that tab.

#include "ui/league/ALeagueLeaderBoard.hpp"

namespace brv {

class CupScheduleView : public ALeagueLeaderBoard {
public:
    static CupScheduleView* create(int /*cupID*/) { return nullptr; }
};

}  // namespace brv
