/*
 * Works out whether a bought item is used up, by matches or by time. The limits come from the item
 * table through item(), while usedRounds and startTime belong to the purchase. Time is read
 * through nowLocalSeconds, a replaceable function, so startTime must be in local seconds too.
 */
#include "data/career/BoughtItemVO.hpp"

#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/ItemVO.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
double wallClockLocalSeconds() {
    const WallClock& clock = Engine::current().wallClock();
    constexpr double kMillisPerSecond = 1000.0;
    constexpr double kSecondsPerMinute = 60.0;
    // At two hours ahead of UTC the offset is 120 minutes and adds 7,200 seconds.
    return static_cast<double>(clock.nowUtcMillis()) / kMillisPerSecond +
           clock.localOffsetMinutes() * kSecondsPerMinute;
}
const bool registered = GlobalState::add(
    "BoughtItemVO clock", [] { BoughtItemVO::nowLocalSeconds = wallClockLocalSeconds; });
}  // namespace

std::function<double()> BoughtItemVO::nowLocalSeconds = wallClockLocalSeconds;

const ItemVO* BoughtItemVO::item() const { return ItemConfProxy::instance().getItemVOByID(itemID); }

bool BoughtItemVO::useRoundsExpire() const {
    const ItemVO* vo = item();
    return vo && vo->totalRounds > 0;
}

bool BoughtItemVO::useTimeExpire() const {
    const ItemVO* vo = item();
    return vo && vo->totalSeconds > 0;
}

int BoughtItemVO::leftRounds() const {
    const ItemVO* vo = item();
    return (vo ? vo->totalRounds : 0) - usedRounds;
}

double BoughtItemVO::leftTime() const {
    const ItemVO* vo = item();
    return (vo ? vo->totalSeconds : 0.0) - (nowLocalSeconds() - startTime);
}

bool BoughtItemVO::expired() const {
    // A limit in rounds takes precedence: an item with both limits does not expire by time.
    if (useRoundsExpire()) return leftRounds() <= 0;
    return useTimeExpire() && leftTime() <= 0;
}

}  // namespace brv
