// The daily award: its day on server time (a new career, the same day, exactly a day, a stamp
// from a clock that ran ahead), the week of coins with the alternating gems and matches, the
// precious shoes paid as a stand-in, and paying: shoes put in use only when new, the stamp and
// the count, nothing while cooling down unless a video paid for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "EconomyFixture.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "economy/activity/DailyAward.hpp"
#include "economy/clock/DailyCooldown.hpp"
#include "economy/clock/ServerClock.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

constexpr double kDay = DailyCooldown::kPeriodSeconds;
constexpr double kNow = 1.8e9;

class StoppedServerClock final : public ServerClock {
public:
    bool isReady() const override { return true; }
    double nowServerSeconds() const override { return now; }
    double now = kNow;
};

TEST(DailyCooldown, ADayOfServerTimeAndNoLongerWait) {
    struct Case {
        const char* what;
        double last, remaining;
    };
    const Case cases[] = {
        {"a new career", 0.0, 0.0},
        {"taken a second ago", kNow - 1.0, kDay - 1.0},
        {"the same day, an hour ago", kNow - 3600.0, kDay - 3600.0},
        {"one second short of a day", kNow - kDay + 1.0, 1.0},
        {"exactly a day ago", kNow - kDay, 0.0},
        {"a week ago", kNow - 7.0 * kDay, 0.0},
        {"stamped a year ahead of the clock", kNow + 365.0 * kDay, kDay},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DailyCooldown::remaining(c.last, kNow), c.remaining) << c.what;
        EXPECT_EQ(DailyCooldown::available(c.last, kNow), c.remaining == 0.0) << c.what;
    }
}

TEST(DailyCooldown, AStampAheadOfTheClockCountsDownFromADay) {
    double last = kNow + 3.0 * kDay;  // written while a time source was days ahead
    EXPECT_TRUE(DailyCooldown::settle(last, kNow));
    EXPECT_DOUBLE_EQ(last, kNow);
    EXPECT_DOUBLE_EQ(DailyCooldown::remaining(last, kNow + kDay - 10.0), 10.0);
    EXPECT_TRUE(DailyCooldown::available(last, kNow + kDay));
    double past = kNow - 5.0;
    EXPECT_FALSE(DailyCooldown::settle(past, kNow));
    EXPECT_DOUBLE_EQ(past, kNow - 5.0);
}

TEST(DailyAwardChoice, AWeekOfCoinsWithGemsAndMatchesAlternating) {
    struct Case {
        int n;
        DailyAward::Award award;
    };
    const int shoes = 3;
    const Case cases[] = {
        {0, {80, 1, shoes, 2}},  {1, {75, 2, shoes, 1}},  {2, {60, 1, shoes, 2}},
        {6, {75, 1, shoes, 2}},  {7, {80, 2, shoes, 1}},  {8, {75, 1, shoes, 2}},
        {13, {75, 2, shoes, 1}}, {14, {80, 1, shoes, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyAward::choose(c.n, DailyAward::defaultCoins(), shoes), c.award)
            << "award number " << c.n;
    EXPECT_EQ(DailyAward::choose(3, {}, shoes).coins, 0) << "a template without coins";
    EXPECT_EQ(DailyAward::choose(5, {10, 20}, shoes).coins, 20);
}

TEST(DailyAwardChoice, PreciousShoesArePaidAsTheStandIn) {
    // The shipped tables know every pair named here.
    EXPECT_EQ(DailyAward::payableShoes(15), DailyAward::kStandInShoes);
    EXPECT_EQ(DailyAward::payableShoes(17), DailyAward::kStandInShoes);
    EXPECT_EQ(DailyAward::payableShoes(16), 16);
    EXPECT_EQ(DailyAward::payableShoes(3), 3);
    for (int draw = 0; draw < 200; ++draw) {
        const int id = DailyAward::drawShoes();
        EXPECT_NE(id, 15);
        EXPECT_NE(id, 17);
        EXPECT_NE(ItemConfProxy::instance().getItemVOByID(id), nullptr) << id;
    }
}

class DailyAwardPay : public EconomyTest {
protected:
    DailyAwardPay() { ServerClock::install(&server); }
    ~DailyAwardPay() override { ServerClock::install(nullptr); }
    bool inUse(int id) const {
        return std::ranges::find(career->_usingItemIDs, id) != career->_usingItemIDs.end();
    }
    StoppedServerClock server;
};

TEST_F(DailyAwardPay, AStandInThatTheTablesDoNotKnowIsNotPaid) {
    // These tables hold pairs 1 to 5 only: a drawn precious pair stays what it was.
    EXPECT_EQ(DailyAward::payableShoes(15), 15);
}

TEST_F(DailyAwardPay, NewShoesGoIntoUseAndTheDayIsStamped) {
    career->coin = 100;
    career->gems = 3;
    ASSERT_TRUE(DailyAward::pay({80, 1, kDefence, 2}, false));
    EXPECT_EQ(career->coin, 180);
    EXPECT_EQ(career->gems, 4);
    ASSERT_EQ(career->boughtItems.size(), 1u);
    EXPECT_EQ(career->boughtItems[0]->leftRounds(), 2);
    EXPECT_TRUE(inUse(kDefence));
    EXPECT_DOUBLE_EQ(career->lastGotDailyAwardTime, kNow);
    EXPECT_EQ(career->getDailyAwardNum, 1);
    finishSaves();
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::current_league_name());
    ASSERT_NE(saved, nullptr) << "the career was saved";
    EXPECT_EQ(saved->getDailyAwardNum, 1);
}

TEST_F(DailyAwardPay, OwnedShoesGetMoreMatchesAndKeepTheirState) {
    career->addItem(kAimPower);  // owned, not in use
    wear({kDefence});            // owned and in use
    const int aimLeft = career->boughtItems[0]->leftRounds();
    const int defenceLeft = career->boughtItems[1]->leftRounds();
    ASSERT_TRUE(DailyAward::pay({80, 1, kAimPower, 2}, false));
    EXPECT_EQ(career->boughtItems[0]->leftRounds(), aimLeft + 2);
    EXPECT_FALSE(inUse(kAimPower)) << "owned shoes are not put in use";

    server.now += kDay;
    ASSERT_TRUE(DailyAward::pay({75, 2, kDefence, 1}, false));
    EXPECT_EQ(career->boughtItems[1]->leftRounds(), defenceLeft + 1);
    EXPECT_TRUE(inUse(kDefence));
    EXPECT_EQ(career->getDailyAwardNum, 2);
}

TEST_F(DailyAwardPay, ACoolingDownAwardIsPaidOnlyForAVideo) {
    career->lastGotDailyAwardTime = kNow - 5.0;
    career->getDailyAwardNum = 4;
    EXPECT_FALSE(DailyAward::available());
    EXPECT_DOUBLE_EQ(DailyAward::remaining(), kDay - 5.0);
    EXPECT_FALSE(DailyAward::pay({65, 1, kDefence, 2}, false));
    EXPECT_EQ(career->coin, 0);
    EXPECT_EQ(career->getDailyAwardNum, 4);
    EXPECT_TRUE(career->boughtItems.empty());

    ASSERT_TRUE(DailyAward::pay({60, 2, kDefence, 1}, true));
    EXPECT_EQ(career->coin, 60);
    EXPECT_EQ(career->getDailyAwardNum, 5);
    EXPECT_DOUBLE_EQ(career->lastGotDailyAwardTime, kNow) << "the day starts again";
}

TEST_F(DailyAwardPay, NothingWithoutACareer) {
    CookieForLeague::clearCurrentLeagueData();
    EXPECT_DOUBLE_EQ(DailyAward::remaining(), 0.0);
    LogCapture log;
    EXPECT_FALSE(DailyAward::pay({80, 1, kDefence, 2}, true));
    EXPECT_TRUE(log.hasError("daily award"));
}

}  // namespace
}  // namespace brv::test
