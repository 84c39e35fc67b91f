#include "economy/events/EventUtil.hpp"

#include <algorithm>

#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/events/EventConfProxy.hpp"

namespace brv {
namespace {

double serverNow() {
    const ServerClock* clock = ServerClock::current();
    return clock ? clock->nowServerSeconds() : GMTTimer::nowLocalSeconds();
}

}  // namespace

bool EventUtil::isOutDate(const EventVO& e) {
    if (!EventConfProxy::instance().inited()) return false;
    return e.endSeconds - serverNow() <= 0.0;
}

bool EventUtil::isWon(const EventVO& e) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    return std::any_of(career->finishedEvents.begin(), career->finishedEvents.end(),
                       [&e](const EventMatchResultVO& r) { return r.id == e.id; });
}

bool EventUtil::canOffer() {
    const ServerClock* clock = ServerClock::current();
    const EventConfProxy& table = EventConfProxy::instance();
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
