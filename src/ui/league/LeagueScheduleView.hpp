#pragma once
// The schedule tab of the competition screen for a league: week by week, the matches of one
// club, played ones with their score. It opens on the player's club in his own league, on the
// first club of the league's list in any other.

#include <string>

#include "ui/league/ScheduleBoard.hpp"

namespace brv {

class LeagueScheduleView : public ScheduleBoard {
public:
    static constexpr const char* kTemplate = "ui/league/LeagueScheduleView";

    // The board over that league; empty means the player's league. Null when the template
    // cannot be built.
    static LeagueScheduleView* create(const std::string& leagueIndex);

    std::string leagueIndex;

protected:
    void start() override;
    std::vector<ScheduleVO> schedule() const override;
    TeamsConfigProxy::TeamList teams() const override;
};

}  // namespace brv
