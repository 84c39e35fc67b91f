/*
 * Feeds the loaded career's last paid run and the server time into DailyCooldown, which holds the
 * waiting rule itself.
 */
#include "economy/coinkick/CoinKickCooldown.hpp"

#include "data/save/CookieForLeague.hpp"
#include "economy/clock/DailyCooldown.hpp"

namespace brv {

double CoinKickCooldown::serverNow() { return DailyCooldown::serverNow(); }

double CoinKickCooldown::remaining(double lastTrainTime, double now) {
    return DailyCooldown::remaining(lastTrainTime, now);
}

double CoinKickCooldown::remaining() {
    const auto& career = CookieForLeague::currentLeagueData();
    // A wait of 0 makes isReady() true without a career.
    if (!career) return 0.0;
    return remaining(career->lastTrainTime, serverNow());
}

}  // namespace brv
