#include "economy/items/UpdateUsingItemCommand.hpp"

#include <algorithm>
#include <vector>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "economy/money/LoadedCareer.hpp"

namespace brv {

namespace {
// Ages one item; true when it must go.
bool ageOne(BoughtItemVO& owned, double now) {
    if (owned.useRoundsExpire()) {
        ++owned.usedRounds;
        ++owned.totalUsedRounds;
        owned.lastUseSeconds = now;
        return owned.leftRounds() <= 0;
    }
    if (!owned.useTimeExpire()) return false;
    if (owned.leftTime() <= 0 || owned.lastUseSeconds >= now) return true;
    owned.lastUseSeconds = now;
    return false;
}

// Removes an owned item whether or not its own clock says it has run out: the career record's
// removal accepts expired items only, and an item dropped for a clock set back is not expired
// by its own count. True when it was owned and is gone.
bool discard(LeagueStatusVO& career, int itemID) {
    auto it =
        std::find_if(career.boughtItems.begin(), career.boughtItems.end(),
                     [itemID](const auto& owned) { return owned && owned->itemID == itemID; });
    if (it == career.boughtItems.end()) return false;
    if ((*it)->expired()) {
        career.removeItem(itemID);
    } else {
        std::erase(career._usingItemIDs, itemID);
        career.boughtItems.erase(it);
        log::info("item {} removed: the device clock went back", itemID);
    }
    return true;
}
}  // namespace

void UpdateUsingItemCommand::excute(bool saveNow) {
    LeagueStatusVO* career = loadedCareer("UpdateUsingItemCommand");
    if (!career) return;
    // The device clock the items' own times are counted on.
    double now = BoughtItemVO::nowLocalSeconds();
    std::vector<int> marked;
    for (const auto& owned : career->usingItems())
        if (ageOne(*owned, now)) marked.push_back(owned->itemID);
    int removed = 0;
    for (int id : marked) removed += discard(*career, id) ? 1 : 0;
    if (removed > 0) LeagueSession::instance().onItemExpire.emit();
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

}  // namespace brv
