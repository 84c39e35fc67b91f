// A match start spends energy and fixes the boosts of the match; the end of a match ages the
// items in use and removes those that ran out, or whose time the device clock can no longer
// vouch for.
#include <gtest/gtest.h>

#include "EconomyFixture.hpp"
#include "economy/items/StartMatchCommand.hpp"
#include "economy/items/UpdateUsingItemCommand.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

class ItemUse : public test::EconomyTest {
protected:
    ItemUse() {
        LeagueSession::instance().onItemExpire.connect([this] { ++expiries; });
    }
    // One match: start, a few minutes of play, then the reward screen's ageing.
    void playMatch() {
        StartMatchCommand().excute();
        advanceSeconds(600);
        UpdateUsingItemCommand().excute(false);
        finishSaves();
    }
    std::vector<int> owned() const {
        std::vector<int> ids;
        for (auto& item : career->boughtItems) ids.push_back(item->itemID);
        return ids;
    }
    int expiries = 0;
};

TEST_F(ItemUse, StartSpendsOnePointUnlessUnlimitedOrEmpty) {
    struct Case {
        int energy;
        bool unlimited;
        int after;
    } cases[] = {{6, false, 5}, {3, false, 2}, {0, false, 0}, {3, true, 3}, {0, true, 0}};
    for (const Case& c : cases) {
        career->energy = c.energy;
        career->haveNoLimitEnergyItem = c.unlimited;
        career->energyBeginTime = 1.0;
        StartMatchCommand().excute();
        finishSaves();
        EXPECT_EQ(career->energy, c.after) << c.energy << " " << c.unlimited;
        // Spending from full starts the refill period now.
        bool restarted = c.energy == 6 && !c.unlimited;
        EXPECT_EQ(career->energyBeginTime != 1.0, restarted) << c.energy;
    }
}

TEST_F(ItemUse, TheFirstBoostOfEachKindInUseActsAndAnExpiredOneIsBlank) {
    wear({test::kExpOther, test::kExp3Rounds, test::kCoin3Rounds});
    StartMatchCommand().excute();
    LeagueSession& session = LeagueSession::instance();
    EXPECT_FLOAT_EQ(session.expBoost.expBoost, 0.5f);  // kExpOther was put in use first
    EXPECT_EQ(session.coinBoost.addSalary, 10);

    // A boost of the same slot replaces the one in use.
    career->removeUsingItem(test::kExpOther);
    wear({test::kExpSameSlot});
    EXPECT_EQ(career->_usingItemIDs, (std::vector<int>{test::kCoin3Rounds, test::kExpSameSlot}));
    for (auto& item : career->boughtItems)
        if (item->itemID == test::kCoin3Rounds) item->usedRounds = 3;  // out of rounds
    StartMatchCommand().excute();
    EXPECT_FLOAT_EQ(session.expBoost.expBoost, 0.75f);
    EXPECT_EQ(session.coinBoost.addSalary, 0);
    EXPECT_EQ(session.coinBoost.id, 0);
}

TEST_F(ItemUse, RoundItemsEndTogetherWithOneNotice) {
    wear({test::kExp3Rounds, test::kCoin3Rounds});
    career->addItem(test::kExpOther);  // owned, never worn: does not age by rounds
    playMatch();
    playMatch();
    EXPECT_EQ(expiries, 0);
    EXPECT_EQ(career->boughtItems[0]->leftRounds(), 1);
    EXPECT_EQ(career->boughtItems[0]->totalUsedRounds, 2);
    playMatch();
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(owned(), std::vector<int>{test::kExpOther});
    EXPECT_EQ(career->boughtItems[0]->usedRounds, 0);
    EXPECT_TRUE(career->_usingItemIDs.empty());
}

TEST_F(ItemUse, TimedItemsRunOutAndGoWhenTheDeviceClockGoesBack) {
    wear({test::kTimedShoes, test::kTimedShoes2});
    playMatch();  // both stamped, both in time
    EXPECT_EQ(expiries, 0);
    advanceSeconds(3600);
    playMatch();  // the one-hour pair has run out
    EXPECT_EQ(owned(), std::vector<int>{test::kTimedShoes2});
    EXPECT_EQ(expiries, 1);

    // The phone's clock is set back half an hour: the other pair still has time by its own
    // count, but that count can no longer be trusted. It goes, and the notice is true.
    advanceSeconds(-2400);
    ASSERT_FALSE(career->boughtItems[0]->expired());
    test::LogCapture log;
    playMatch();
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(owned().empty());
    EXPECT_TRUE(career->_usingItemIDs.empty());
    EXPECT_EQ(expiries, 2);

    playMatch();  // nothing left to remove: no notice
    EXPECT_EQ(expiries, 2);
}

TEST_F(ItemUse, AgeingSavesOnlyWhenAsked) {
    wear({test::kExp3Rounds});
    UpdateUsingItemCommand().excute(false);
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr);
    UpdateUsingItemCommand().excute(true);
    finishSaves();
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->boughtItems.at(0)->usedRounds, 2);
}

}  // namespace
}  // namespace brv
