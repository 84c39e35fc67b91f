#pragma once
// What the screens and badges ask of the downloaded events: whether an event has closed, and
// which events still wait for the player (open on the server clock and not won in the loaded
// career). Nothing waits before the server clock is synchronised, before an events file has
// been read, without a career, or below the player level the events open at.

#include "career/league/EventVO.hpp"
#include "data/career/EventMatchResultVO.hpp"

namespace brv {

class EventUtil {
public:
    static constexpr int kMinPlayerLevel = 10;  // events are offered from this level on

    // False while no events file has been read; then whether the closing moment has come on
    // the server clock (at exactly that second it has).
    static bool isOutDate(const EventVO& e);
    // The loaded career's record of a win of the event (under its id), or null.
    static const EventMatchResultVO* wonRecord(const EventVO& e);
    static bool isWon(const EventVO& e) { return wonRecord(e) != nullptr; }
    // Server seconds now; the device's local seconds while no clock is installed.
    static double serverNow();
    // At least one event waits for the player.
    static bool haveEvent();
    // The events that wait for the player.
    static int eventNum();

private:
    static bool canOffer();
    static bool waits(const EventVO& e);
};

}  // namespace brv
