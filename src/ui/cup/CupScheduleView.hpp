#pragma once
// The schedule tab of the competition screen for a cup: the played matches of one of its teams
// in the order they were played, then its known pairings to come. It opens on the player's side
// (his national team in a nations' cup) when that side takes part, else on the cup's first
// team. A cup that is not held this year has no teams and shows that there is nothing to list.

#include "ui/league/ScheduleBoard.hpp"

namespace brv {

class CupScheduleView : public ScheduleBoard {
public:
    static constexpr const char* kTemplate = "ui/cup/CupScheduleView";

    // The board over that cup; null when the template cannot be built.
    static CupScheduleView* create(int cupID);

    int cupID = 0;

protected:
    void start() override;
    std::vector<ScheduleVO> schedule() const override;
    TeamsConfigProxy::TeamList teams() const override;
};

}  // namespace brv
