/*
 * Turns an item's limits into the shop's wording. offer() and left() test rounds first, then time,
 * and otherwise say that it does not expire, so an item with both limits is described by its
 * rounds alone. ticks() follows the same order.
 */
#include "ui/shop/ItemLifeText.hpp"

#include <algorithm>
#include <cmath>

#include "data/career/BoughtItemVO.hpp"
#include "data/tables/items/ItemVO.hpp"
#include "data/text/LM.hpp"
#include "data/text/TimeUtil.hpp"

namespace brv {

bool ItemLifeText::roundLimited(const ItemVO& item) { return item.totalRounds > 0; }
bool ItemLifeText::timeLimited(const ItemVO& item) { return item.totalSeconds > 0; }

std::string ItemLifeText::offer(const ItemVO& item) {
    if (roundLimited(item)) return LM::getText("canUseRounds", {std::to_string(item.totalRounds)});
    if (timeLimited(item)) {
        auto seconds = static_cast<int64_t>(item.totalSeconds);
        return LM::getText("canUseTime", {TimeUtil::GetTimeString(seconds)});
    }
    return LM::getText("neverExpire");
}

std::string ItemLifeText::left(const BoughtItemVO& owned, const ItemVO& item) {
    if (roundLimited(item)) {
        // A negative count reads as 0. Only exactly 1 takes the singular, so 0 uses "leftRounds".
        const int left = std::max(0, owned.leftRounds());
        return LM::getText(left == 1 ? "leftRound" : "leftRounds", {std::to_string(left)});
    }
    if (timeLimited(item)) {
        // Rounds down to whole seconds, so 59.9 shows as 59, and a time already past shows as 0.
        auto seconds = static_cast<int64_t>(std::max(0.0, std::floor(owned.leftTime())));
        return LM::getText("leftTime", {TimeUtil::GetTimeString(seconds)});
    }
    return LM::getText("neverExpire");
}

std::string ItemLifeText::addedRounds(int count) {
    return LM::getText(count == 1 ? "addRound" : "addRounds", {std::to_string(count)});
}

}  // namespace brv
