#pragma once
// One row of the events screen: the event's name and countdown, both teams with their flag
// (a national team) or crest (a club) and stars, the coins and experience a win pays, and a
// button for each side marked with the gem price. A won event shows its final score and a
// marker instead of the buttons. When the event closes while the row is shown, the row tells
// the screen and removes itself. Its data is an EventConfProxy::EventPtr.

#include <memory>

#include "career/league/EventVO.hpp"
#include "data/career/EventMatchResultVO.hpp"
#include "ui/widgets/list/ARender.hpp"

namespace brv {

class Routine;

class EventRender : public ARender {
public:
    static constexpr const char* kTemplate = "ui/league/EventRender";
    static constexpr float kTick = 1.0f;  // s between countdown redraws

    // The row's event, or null.
    const EventVO* event() const;
    // The loaded career has won the row's event.
    bool isDone() const { return result() != nullptr; }
    // The career's record of the win, or null.
    const EventMatchResultVO* result() const;
    // The event has closed on the server clock; false while the row has no event.
    bool isOutDate() const;

    // A side's button: true plays for the first (home) team, false for the second.
    void startMatch(bool homeTeam);
    void refreshView() override;

protected:
    void awake() override;

private:
    void drawTeam(int side, int teamId);
    void drawButtons(const EventVO& e);
    void stopCountdown();
    Routine countdown();

    int _countdown = 0;
};

}  // namespace brv
