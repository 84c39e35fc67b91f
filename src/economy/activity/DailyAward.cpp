/*
 * Works out, draws and pays the daily award of the career loaded in CookieForLeague. drawShoes
 * picks a pair, choose combines it with an award number without touching the career, and pay books
 * the result on it. pay and remaining share the career's lastGotDailyAwardTime: paying stamps it,
 * and the next wait is measured from that stamp, also after an award paid from a video.
 */
#include "economy/activity/DailyAward.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "economy/clock/DailyCooldown.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/core/Random.hpp"

namespace brv {

const std::vector<int>& DailyAward::defaultCoins() {
    static const std::vector<int> coins = {80, 75, 60, 70, 65, 60, 75};
    return coins;
}

DailyAward::Award DailyAward::choose(int n, const std::vector<int>& coinsArr, int shoes) {
    const bool odd = n % 2 != 0;
    Award award;
    if (!coinsArr.empty()) {
        const auto size = static_cast<int>(coinsArr.size());
        // The second modulo keeps the index within 0..size-1 for a negative n too: with seven
        // amounts, n = 9 gives index 2 (60 coins by default) and n = -1 gives -1 + 7 = 6 (75
        // coins).
        award.coins = coinsArr[static_cast<size_t>(((n % size) + size) % size)];
    }
    award.gems = odd ? 2 : 1;
    award.itemID = shoes;
    award.rounds = odd ? 1 : 2;
    return award;
}

int DailyAward::payableShoes(int drawn) {
    const bool precious = std::ranges::find(kPreciousShoes, drawn) != std::end(kPreciousShoes);
    if (!precious || !ItemConfProxy::instance().getItemVOByID(kStandInShoes)) return drawn;
    return kStandInShoes;
}

int DailyAward::drawShoes() {
    const auto pairs = ShoesConfProxy::instance().itemList();
    if (pairs.empty()) {
        log::error("the shoes table offers no pair for the daily award");
        return kDefaultItemID;
    }
    const int pick = Random::range(0, static_cast<int>(pairs.size()));
    return payableShoes(pairs[static_cast<size_t>(pick)]->id);
}

double DailyAward::remaining() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return 0.0;
    return DailyCooldown::remaining(career->lastGotDailyAwardTime, DailyCooldown::serverNow());
}

bool DailyAward::pay(const Award& award, bool fromAD) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::error("a daily award without a loaded career");
        return false;
    }
    // Refused before anything is changed, so a false result leaves the career as it was.
    if (!fromAD && !available()) return false;
    CoinUtil::changeCoin(award.coins, false);
    GemsUtil::changeGems(award.gems, false);
    // Ownership is read before addFreeItem, so the grant itself cannot make the pair count as
    // owned already.
    const bool owned = std::ranges::any_of(career->boughtItems, [&](const auto& item) {
        return item && item->itemID == award.itemID;
    });
    career->addFreeItem(award.itemID, award.rounds);
    if (!owned) career->addUsingItem(award.itemID);
    career->lastGotDailyAwardTime = DailyCooldown::serverNow();
    ++career->getDailyAwardNum;
    // The notices follow all the changes, so a listener that reads the career finds coins, gems,
    // shoes and stamp already in step.
    LeagueSession::instance().onCoinChange.emit();
    LeagueSession::instance().onGemChange.emit();
    CookieForLeague::saveCurrentLeague();
    return true;
}

}  // namespace brv
