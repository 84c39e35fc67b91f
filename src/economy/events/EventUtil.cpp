/*
 * Nothing is stored here: the server clock, the events table and the loaded career are read afresh
 * on each call. eventNum() first asks canOffer() whether events may be offered, then counts the
 * table's events that pass waits().
 */
#include "economy/events/EventUtil.hpp"

#include <algorithm>

#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/events/EventConfProxy.hpp"

namespace brv {
double EventUtil::serverNow() {
    const ServerClock* clock = ServerClock::current();
    return clock ? clock->nowServerSeconds() : GMTTimer::nowLocalSeconds();
}

bool EventUtil::isOutDate(const EventVO& e) {
    // Without a table an event counts as not closed; canOffer() is what keeps eventNum() at 0
    // then.
    if (!EventConfProxy::instance().inited()) return false;
    return e.endSeconds - serverNow() <= 0.0;
}

const EventMatchResultVO* EventUtil::wonRecord(const EventVO& e) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return nullptr;
    for (const EventMatchResultVO& r : career->finishedEvents)
        if (r.id == e.id) return &r;
    return nullptr;
}

bool EventUtil::canOffer() {
    const ServerClock* clock = ServerClock::current();
    const EventConfProxy& table = EventConfProxy::instance();
    // The order matters: the null test of the clock must come before the call through it.
    return clock && clock->isReady() && table.inited() && !table.getEventList().empty() &&
           CookieForLeague::currentLeagueData() && ExpUtil::currentLevel() >= kMinPlayerLevel;
}

bool EventUtil::waits(const EventVO& e) { return !isOutDate(e) && !isWon(e); }

bool EventUtil::haveEvent() { return eventNum() > 0; }

int EventUtil::eventNum() {
    if (!canOffer()) return 0;
    const auto& list = EventConfProxy::instance().getEventList();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& e) { return waits(*e); }));
}

}  // namespace brv
