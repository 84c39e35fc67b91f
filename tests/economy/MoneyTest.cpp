// Coins and gems: the floor at 0, the gem totals, saving on request, and paying for goods
// exactly once.
#include <gtest/gtest.h>

#include "EconomyFixture.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "economy/money/PurchaseUtil.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

using Money = test::EconomyTest;

TEST_F(Money, ChangesStopAtZeroAndGemTotalsCountEveryChange) {
    struct Case {
        int balance, change, coins, gems, gotGems, usedGems;
    } cases[] = {
        {30, -50, 0, 0, 0, 50},  // the floor swallows the rest, usedGems still grows by it all
        {2, -5, 0, 0, 0, 5},
        {10, 0, 10, 10, 0, 0},  // a gem change of 0 counts as spending nothing
        {10, 25, 35, 35, 25, 0},
        {2147483000, 2000, 2147483647, 2147483647, 2000, 0},  // no wrap to a negative balance
    };
    for (const Case& c : cases) {
        career->coin = c.balance;
        career->gems = c.balance;
        career->gotGems = career->usedGems = 0;
        CoinUtil::changeCoin(c.change, false);
        GemsUtil::changeGems(c.change, false);
        EXPECT_EQ(CoinUtil::coin(), c.coins) << c.balance << " " << c.change;
        EXPECT_EQ(GemsUtil::gems(), c.gems) << c.balance << " " << c.change;
        EXPECT_EQ(career->gotGems, c.gotGems);
        EXPECT_EQ(career->usedGems, c.usedGems);
    }
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr) << "no save was asked for";
}

TEST_F(Money, SaveNowWritesTheSlot) {
    CoinUtil::changeCoin(70, true);
    EXPECT_NE(SaveLeagueThread::instance(), nullptr);
    finishSaves();
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coin, 70);
}

TEST_F(Money, APurchaseIsPaidOnceAndNeverOnCredit) {
    career->coin = 250;
    int given = 0;
    auto goods = [&] { ++given; };
    EXPECT_EQ(PurchaseUtil::pay(Currency::Coins, 100, goods), PayResult::Paid);
    // The second tap of a double tap finds the first one's save still running.
    EXPECT_EQ(PurchaseUtil::pay(Currency::Coins, 100, goods), PayResult::Busy);
    EXPECT_EQ(career->coin, 150);
    EXPECT_EQ(given, 1);
    finishSaves();
    EXPECT_EQ(PurchaseUtil::pay(Currency::Coins, 200, goods), PayResult::Short);
    EXPECT_EQ(PurchaseUtil::pay(Currency::Gems, 1, goods), PayResult::Short);
    EXPECT_EQ(career->coin, 150);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr);

    career->gems = 3;
    EXPECT_EQ(PurchaseUtil::pay(Currency::Gems, 3, goods), PayResult::Paid);
    EXPECT_EQ(career->gems, 0);
    EXPECT_EQ(career->usedGems, 3);
    finishSaves();
    EXPECT_EQ(CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0))->gems, 0);
}

TEST_F(Money, WithoutACareerNothingIsPaidAndTheFaultIsLogged) {
    CookieForLeague::clearCurrentLeagueData();
    test::LogCapture log;
    EXPECT_EQ(PurchaseUtil::pay(Currency::Coins, 0, [] { FAIL(); }), PayResult::NoCareer);
    CoinUtil::changeCoin(5, true);
    EXPECT_EQ(GemsUtil::gems(), 0);
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr);
}

}  // namespace
}  // namespace brv
