// The paid academy run: its once-a-day rule on server time and its coins by goals.
#include <gtest/gtest.h>

#include "EconomyFixture.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/coinkick/CalCoinKickUtil.hpp"
#include "economy/coinkick/CoinKickCooldown.hpp"

namespace brv::test {
namespace {

class StoppedServerClock final : public ServerClock {
public:
    bool isReady() const override { return true; }
    double nowServerSeconds() const override { return now; }
    double now = 0;
};

TEST(CoinKick, CoinsByGoals) {
    const std::pair<int, int> cases[] = {{0, 0},    {-3, 0},   {1, 10},   {30, 300},
                                         {31, 310}, {32, 310}, {33, 320}, {40, 350}};
    for (const auto& [goals, coins] : cases)
        EXPECT_EQ(CalCoinKickUtil::getCoinByGoals(goals), coins) << goals << " goals";
}

class CoinKickDay : public EconomyTest {
protected:
    CoinKickDay() { ServerClock::install(&server); }
    ~CoinKickDay() override { ServerClock::install(nullptr); }
    StoppedServerClock server;
};

TEST_F(CoinKickDay, ReadyOnceADayHasPassedOnServerTime) {
    struct Case {
        double last, now, remaining;
    };
    const double day = CoinKickCooldown::kPeriodSeconds;
    const Case cases[] = {
        {0.0, 1.8e9, 0.0},                  // a new career may play at once
        {1.8e9, 1.8e9 + day, 0.0},          // exactly a day later
        {1.8e9, 1.8e9 + day - 1.0, 1.0},    // one second short
        {1.8e9, 1.8e9 + 60.0, day - 60.0},  // just played
        {1.8e9, 1.8e9 + 3.0 * day, 0.0},    // long ago: no negative wait
    };
    for (const Case& c : cases) {
        career->lastTrainTime = c.last;
        server.now = c.now;
        EXPECT_DOUBLE_EQ(CoinKickCooldown::remaining(), c.remaining) << c.now - c.last;
        EXPECT_EQ(CoinKickCooldown::isReady(), c.remaining == 0.0);
    }
}

}  // namespace
}  // namespace brv::test
