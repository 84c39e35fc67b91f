#include "economy/coinkick/CoinKickCooldown.hpp"

#include <algorithm>

#include "data/save/CookieForLeague.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"

namespace brv {

double CoinKickCooldown::serverNow() {
    const ServerClock* clock = ServerClock::current();
    return clock ? clock->nowServerSeconds() : GMTTimer::nowLocalSeconds();
}

double CoinKickCooldown::remaining(double lastTrainTime, double now) {
    return std::max(0.0, lastTrainTime + kPeriodSeconds - now);
}

double CoinKickCooldown::remaining() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return 0.0;
    return remaining(career->lastTrainTime, serverNow());
}

}  // namespace brv
