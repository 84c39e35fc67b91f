// Energy: the refill across device-clock gaps and changes, the countdowns, the unlimited item on
// both clocks, and the refill popup's prices and payments.
#include <gtest/gtest.h>

#include "EconomyFixture.hpp"
#include "career/session/QuitLeagueCommand.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/energy/EnergyRefill.hpp"

namespace brv {
namespace {

constexpr int kPeriod = 1800;

class FixedServerClock final : public ServerClock {
public:
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return now; }
    bool ready = true;
    double now = 0;
};

class Energy : public test::EconomyTest {
protected:
    Energy() {
        LeagueSession::instance().onEnergyChange.connect([this] { ++energyNotices; });
        LeagueSession::instance().onItemExpire.connect([this] { ++expiryNotices; });
    }
    double now() const { return GMTTimer::nowLocalSeconds(); }
    // Lets the service run its once-a-second refill.
    void tickOnce() { engine.runFor(1.1f); }
    // The index of a shipped league of that difficulty.
    static std::string leagueOfDifficulty(int difficulty) {
        for (const LeagueVO& league : LeagueConfProxy::instance().getLeagueVOList())
            if (league.difficulty == difficulty) return league.index;
        ADD_FAILURE() << "no league of difficulty " << difficulty;
        return {};
    }
    int energyNotices = 0;
    int expiryNotices = 0;
};

TEST_F(Energy, TheRefillCatchesUpWholePeriodsOfAGap) {
    EnergyControler::init();
    EnergyControler::init();  // a second call keeps the one service
    engine.runFrames(2);
    struct Case {
        int energy;
        bool fast;
        double elapsed;
        int after;
        bool restarted;
    } cases[] = {
        {3, false, 2.5 * kPeriod, 5, true},  // the half period is lost
        {5, false, 7 * kPeriod, 6, true},    // never above 6
        {5, true, 900, 6, true},
        {4, false, kPeriod - 1, 4, false},
        {2, false, -3600, 2, false},  // the device clock was set back
        {0, false, 1e12, 6, true},    // years away: still only a full bar
    };
    for (const Case& c : cases) {
        career->energy = c.energy;
        career->energyRecoverFast = c.fast;
        career->energyBeginTime = now() - c.elapsed;
        double before = career->energyBeginTime;
        energyNotices = 0;
        tickOnce();
        EXPECT_EQ(career->energy, c.after) << c.energy << " after " << c.elapsed;
        EXPECT_EQ(career->energyBeginTime != before, c.restarted) << c.elapsed;
        EXPECT_EQ(energyNotices, c.restarted ? 1 : 0);
    }
    EXPECT_EQ(engine.findObjectsOfType<EnergyControler>().size(), 1u);
}

TEST_F(Energy, AMatchFromFullAndAClockSetBack) {
    EnergyControler::init();
    engine.runFrames(2);
    career->energy = 6;
    ASSERT_TRUE(EnergyControler::costOneEnergy(false));
    EXPECT_EQ(career->energyBeginTime, now());
    advanceSeconds(kPeriod - 10);
    tickOnce();
    EXPECT_EQ(career->energy, 5);
    advanceSeconds(10);
    tickOnce();
    EXPECT_EQ(career->energy, 6);

    // Set back an hour: no refill until the clock has passed the period's start again.
    career->energy = 3;
    career->energyBeginTime = now();
    advanceSeconds(-3600);
    tickOnce();
    EXPECT_EQ(EnergyControler::getProgress(), 0.0f);
    advanceSeconds(3600 + kPeriod);
    tickOnce();
    EXPECT_EQ(career->energy, 4);

    career->energy = 0;
    EXPECT_FALSE(EnergyControler::costOneEnergy(false));
    EXPECT_EQ(career->energy, 0);
}

TEST_F(Energy, CountdownsToTheNextPointAndToFull) {
    struct Case {
        int energy;
        bool fast;
        double elapsed;
        int left, totalLeft;
    } cases[] = {
        {2, false, 600, 1200, 1200 + 3 * kPeriod},
        {4, false, 600, 1200, 1200 + kPeriod},
        {5, false, 600, 1200, 1200},
        {5, true, 600, 300, 300},
        {3, false, 2 * kPeriod + 900, 900, 900 + 2 * kPeriod},  // only the running period counts
        {6, false, 600, kPeriod, kPeriod},                      // full: no progress
    };
    for (const Case& c : cases) {
        career->energy = c.energy;
        career->energyRecoverFast = c.fast;
        career->energyBeginTime = now() - c.elapsed;
        EXPECT_EQ(EnergyControler::getLeftTime(), c.left) << c.energy << " " << c.elapsed;
        EXPECT_EQ(EnergyControler::getTotalLeftTime(), c.totalLeft) << c.energy;
    }
}

TEST_F(Energy, TheUnlimitedItemEndsByTheFirstClockToReachItsEnd) {
    FixedServerClock server;
    struct Case {
        bool serverInstalled, serverReady;
        double serverStart, serverNow, deviceElapsed;
        bool ended;
    } cases[] = {
        {false, false, 0, 0, 86399, false},
        {false, false, 0, 0, 86400, true},
        {true, true, 5000, 5000 + 86700, 1000, true},  // the server clock ends it early
        {true, true, 5000, 5000 + 86699, 1000, false},
        {true, false, 5000, 5000 + 90000, 1000, false},  // not synchronised: the device decides
        {true, true, 0, 90000, 1000, false},  // started while not synchronised: the device decides
    };
    for (const Case& c : cases) {
        ServerClock::install(c.serverInstalled ? &server : nullptr);
        server.ready = c.serverReady;
        server.now = c.serverNow;
        career->haveNoLimitEnergyItem = true;
        career->noLimitEnergyStartServerTime = c.serverStart;
        career->noLimitEnergyStartTime = now() - c.deviceElapsed;
        expiryNotices = 0;
        EnergyControler::tick();
        EXPECT_EQ(!career->haveNoLimitEnergyItem, c.ended) << c.serverNow << " " << c.deviceElapsed;
        EXPECT_EQ(expiryNotices, c.ended ? 1 : 0);
        if (c.ended) {
            EXPECT_EQ(career->noLimitEnergyStartServerTime, 0);
        }
    }
    ServerClock::install(nullptr);
}

TEST_F(Energy, RefillPricesFollowTheLeagueDifficulty) {
    struct Case {
        int difficulty, energy, coins, fillGems;
        bool fillUpShown;
    } cases[] = {
        {3, 1, 150, 15, true}, {2, 0, 100, 12, true}, {1, 4, 50, 2, true}, {1, 5, 50, 1, false}};
    for (const Case& c : cases) {
        career->myLeagueIndex = leagueOfDifficulty(c.difficulty);
        career->energy = c.energy;
        int coins = EnergyRefill::coinsPerPoint(*career);
        EXPECT_EQ(coins, c.coins) << c.difficulty;
        EXPECT_EQ(EnergyRefill::gemsFor(EnergyRefill::missingPoints(*career), coins), c.fillGems);
        EXPECT_EQ(EnergyRefill::showFillUp(*career), c.fillUpShown);
    }
    career->myLeagueIndex = "no such league";
    EXPECT_EQ(EnergyRefill::coinsPerPoint(*career), 150);
    // Half a gem and more round to the even neighbour, and a refill costs at least one gem.
    EXPECT_EQ(EnergyRefill::gemsFor(3, 25), 2);
    EXPECT_EQ(EnergyRefill::gemsFor(5, 25), 2);
    EXPECT_EQ(EnergyRefill::gemsFor(1, 25), 1);
}

TEST_F(Energy, RefillsArePaidOnceAndAFullBarIsNotSold) {
    career->myLeagueIndex = leagueOfDifficulty(1);
    career->energy = 2;
    career->coin = 120;
    EXPECT_EQ(EnergyRefill::buyOnePoint(), PayResult::Paid);
    EXPECT_EQ(EnergyRefill::buyOnePoint(), PayResult::Busy);  // the double tap
    EXPECT_EQ(career->energy, 3);
    EXPECT_EQ(career->coin, 70);
    finishSaves();
    EXPECT_EQ(EnergyRefill::buyOnePoint(), PayResult::Paid);
    finishSaves();
    EXPECT_EQ(EnergyRefill::buyOnePoint(), PayResult::Short);
    EXPECT_EQ(career->coin, 20);

    career->gems = 1;
    EXPECT_EQ(EnergyRefill::fillUp(), PayResult::Short);  // 2 points at 1 gem each
    career->gems = 5;
    EXPECT_EQ(EnergyRefill::fillUp(), PayResult::Paid);
    finishSaves();
    EXPECT_EQ(career->energy, 6);
    EXPECT_EQ(career->gems, 3);
    EXPECT_EQ(EnergyRefill::fillUp(), PayResult::NothingToBuy);
    EXPECT_EQ(EnergyRefill::buyOnePoint(), PayResult::NothingToBuy);
    EXPECT_EQ(career->gems, 3);
    EXPECT_EQ(career->coin, 20);
    EXPECT_EQ(energyNotices, 3);
}

TEST_F(Energy, TheFreeAndAdvertRefills) {
    career->myLeagueIndex = leagueOfDifficulty(1);
    career->energy = 0;
    career->coin = 1000;
    career->totalWeeks = 20;
    career->lastWatchADWeek = 19;
    EXPECT_TRUE(EnergyRefill::showFree(*career));
    EXPECT_FALSE(EnergyRefill::showAdvert(*career, true));  // an advert last week, coins enough
    career->coin = 99;
    EXPECT_TRUE(EnergyRefill::showAdvert(*career, true));
    EXPECT_FALSE(EnergyRefill::showAdvert(*career, false));

    EXPECT_TRUE(EnergyRefill::takeFree());
    EXPECT_EQ(career->energy, 6);
    career->energy = 0;
    EXPECT_FALSE(EnergyRefill::takeFree());
    EXPECT_FALSE(EnergyRefill::showFree(*career));
    EXPECT_EQ(career->energy, 0);

    EnergyRefill::advertReward();
    EXPECT_EQ(career->energy, 1);
    EXPECT_EQ(career->lastWatchADWeek, 20);
    EXPECT_EQ(energyNotices, 2);
}

TEST_F(Energy, LeavingTheCareerStopsTheService) {
    EnergyControler::init();
    engine.runFrames(2);
    ASSERT_NE(EnergyControler::instance(), nullptr);
    QuitLeagueCommand().excute();
    EXPECT_EQ(EnergyControler::instance(), nullptr);
    engine.runFrames(2);
    EXPECT_TRUE(engine.findObjectsOfType<EnergyControler>().empty());
}

}  // namespace
}  // namespace brv
