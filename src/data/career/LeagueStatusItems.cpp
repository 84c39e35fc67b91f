// The owned-item operations of the career record.
#include <algorithm>

#include "base/log/Log.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/tables/items/ItemVO.hpp"

namespace brv {

namespace {
// The first entry with the id wins; null entries are skipped.
std::shared_ptr<BoughtItemVO> owned(const LeagueStatusVO& career, int itemID) {
    for (const auto& item : career.boughtItems)
        if (item && item->itemID == itemID) return item;
    return nullptr;
}

// Goes through usingItems(), so an id left in _usingItemIDs without an owned item does not count
// as in use.
bool inUse(const LeagueStatusVO& career, int itemID) {
    for (const auto& item : career.usingItems())
        if (item->itemID == itemID) return true;
    return false;
}
}  // namespace

std::vector<std::shared_ptr<BoughtItemVO>> LeagueStatusVO::usingItems() const {
    std::vector<std::shared_ptr<BoughtItemVO>> list;
    // Each id is resolved against boughtItems, so the list holds the career's own records, never
    // null, and a change made through one reaches the career.
    for (int id : _usingItemIDs)
        if (auto item = owned(*this, id)) list.push_back(item);
    return list;
}

std::vector<std::shared_ptr<BoughtItemVO>> LeagueStatusVO::getUsingItems(int type) const {
    std::vector<std::shared_ptr<BoughtItemVO>> list;
    // An item unknown to the tables has no type to compare and is left out.
    for (auto& item : usingItems())
        if (const ItemVO* vo = item->item(); vo && vo->type() == type) list.push_back(item);
    return list;
}

void LeagueStatusVO::addUsingItem(int itemID) {
    auto item = owned(*this, itemID);
    if (!item) {
        log::error("{} can't be find in boughtItems", itemID);
        return;
    }
    if (item->expired()) {
        log::error("{} expired", itemID);
        return;
    }
    if (inUse(*this, itemID)) {
        log::warn("{} is in using ", itemID);
        return;
    }
    const ItemVO* added = item->item();
    // usingItems() returns a separate list, so removeUsingItem can change _usingItemIDs during the
    // loop. The one-at-a-time flag is read from the item already in use, not from the added one,
    // and at most one item gives way.
    for (auto& using_ : usingItems()) {
        const ItemVO* vo = using_->item();
        if (added && vo && vo->canUseOnlyOne() && vo->useType == added->useType) {
            removeUsingItem(using_->itemID);
            break;
        }
    }
    _usingItemIDs.push_back(itemID);
    log::info("add using item {}", itemID);
}

void LeagueStatusVO::removeUsingItem(int itemID) {
    if (!inUse(*this, itemID)) {
        log::warn("{} can't be removed from usingItems because it's not in usingItems", itemID);
        return;
    }
    // inUse has just proved that the id is in the list, so find cannot return end() here.
    _usingItemIDs.erase(std::find(_usingItemIDs.begin(), _usingItemIDs.end(), itemID));
    log::info("remove using item {}", itemID);
}

void LeagueStatusVO::addFreeItem(int itemID, int totalRounds) {
    if (auto item = owned(*this, itemID)) {
        // A gift lowers the used count, which may go below zero: 4 used and a gift of 10 give -6.
        item->usedRounds -= totalRounds;
        return;
    }
    auto item = std::make_shared<BoughtItemVO>();
    item->itemID = itemID;
    const ItemVO* vo = item->item();
    // The new item starts partly used so that just the gift remains: an allowance of 10 and a gift
    // of 3 start at 7.
    item->usedRounds = (vo ? vo->totalRounds : 0) - totalRounds;
    boughtItems.push_back(item);
}

void LeagueStatusVO::addItem(int itemID) {
    double now = BoughtItemVO::nowLocalSeconds();
    if (auto item = owned(*this, itemID)) {
        // A renewal keeps lastUseSeconds and the item's place in _usingItemIDs.
        item->usedRounds = 0;
        item->totalUsedRounds = 0;
        item->startTime = now;
        return;
    }
    auto item = std::make_shared<BoughtItemVO>();
    item->itemID = itemID;
    item->startTime = now;
    boughtItems.push_back(item);
}

void LeagueStatusVO::removeItem(int itemID) {
    auto item = owned(*this, itemID);
    if (!item) {
        log::error("{} can't be remove because it's not in boughtList", itemID);
        return;
    }
    if (!item->expired()) {
        log::error("{} can't be remove because it's not expired", itemID);
        return;
    }
    // This must come before the erase below: removeUsingItem finds the item through boughtItems
    // and would otherwise refuse, leaving its id in _usingItemIDs.
    if (inUse(*this, itemID))
        removeUsingItem(itemID);
    else
        log::warn("{}  removing a item that not in usingItems ? {}", itemID, itemID);
    boughtItems.erase(std::find(boughtItems.begin(), boughtItems.end(), item));
}

}  // namespace brv
