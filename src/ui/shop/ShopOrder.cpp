/*
 * Orders shop rows by integer keys, smallest first, where large offsets on the item id form the
 * groups.
 */
#include "ui/shop/ShopOrder.hpp"

#include <algorithm>

#include "data/tables/items/BoostVO.hpp"
#include "data/tables/items/ShoesVO.hpp"
#include "economy/shop/ShopPurchase.hpp"

namespace brv {
namespace {

constexpr int kSkillFirst = 500000;
constexpr int kBoostGroup = 100000;
constexpr int kInUse = 50000;
constexpr int kOwned = 10000;
constexpr int kTimeLimited = 2000;
constexpr int kCheaper = 1000;
constexpr int kAgent = 1000;

}  // namespace

int ShopOrder::shoesKey(const ShoesVO& a, const ShoesVO& b, Shoes how) {
    int key = a.id;
    if (how.skillFirst && a.isBoostSkill()) key -= kSkillFirst;
    // An owned, timed pair with id 30 in use gets 30 - 50000 - 10000 - 2000 = -61970, or 38030
    // with inUseLast.
    if (ShopPurchase::inUse(a.id)) key += how.inUseLast ? kInUse : -kInUse;
    if (ShopPurchase::owned(a.id) != nullptr) key -= kOwned;
    if (a.totalSeconds > 0) key -= kTimeLimited;
    if (a.coins < b.coins) key -= kCheaper;
    return key;
}

int ShopOrder::boostKey(const BoostVO& boost, Boosts how) {
    int key = boost.id;
    if (boost.isBoostCoin()) {
        key += how.agentFirst ? -kAgent : kAgent;
        // For id 12, agentFirst from the pre-match screen gives 12 - 1000 - 100000 = -100988,
        // ahead of the other boosts; agentFirst alone gives 99012, and without it the key is
        // 101012.
        key += how.agentFirst && how.fromPreMatch ? -kBoostGroup : kBoostGroup;
    }
    if (ShopPurchase::inUse(boost.id)) key -= kInUse;
    return key;
}

void ShopOrder::sortShoes(std::vector<const ShoesVO*>& shoes, Shoes how) {
    std::stable_sort(shoes.begin(), shoes.end(), [how](const ShoesVO* a, const ShoesVO* b) {
        return shoesKey(*a, *b, how) < shoesKey(*b, *a, how);
    });
}

void ShopOrder::sortBoosts(std::vector<const BoostVO*>& boosts, Boosts how) {
    std::stable_sort(boosts.begin(), boosts.end(), [how](const BoostVO* a, const BoostVO* b) {
        int ka = boostKey(*a, how);
        int kb = boostKey(*b, how);
        // Equal keys fall back to the id, so the order doesn't depend on the table's.
        return ka != kb ? ka < kb : a->id < b->id;
    });
}

}  // namespace brv
