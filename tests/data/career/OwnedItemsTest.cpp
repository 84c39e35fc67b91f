/*
 * Follows items through a career: bought or given free, put in use, worn out, renewed and removed.
 * Ownership lives in boughtItems and use in _usingItemIDs, and an item has to be owned and not
 * expired before it can be put in use. Refused calls leave the lists as they were and are seen
 * only through the captured log. Ids 100, 101 and 200 come from the item table, so the tests first
 * assert the table properties they rely on.
 */
#include <gtest/gtest.h>

#include "data/career/LeagueStatusVO.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/ItemVO.hpp"
#include "engine/core/Engine.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Boosts 100 and 101 share a use slot and replace each other; 200 is a boost of another slot.
class OwnedItems : public testing::Test {
protected:
    int roundsOf(int id) { return ItemConfProxy::instance().getItemVOByID(id)->totalRounds; }
    // Declared before career_, so the engine is built first and outlives the career.
    Engine engine_;
    LeagueStatusVO career_;
};

TEST_F(OwnedItems, OneItemPerSingleUseSlotAndNeverTwiceInUse) {
    // If the table gave these two different slots, the replacement checked below would prove
    // nothing.
    ASSERT_EQ(ItemConfProxy::instance().getItemVOByID(100)->useType,
              ItemConfProxy::instance().getItemVOByID(101)->useType);
    career_.addItem(100);
    career_.addItem(101);
    career_.addItem(200);
    career_.addUsingItem(100);
    career_.addUsingItem(200);
    test::LogCapture log;
    career_.addUsingItem(100);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"100 is in using "});
    career_.addUsingItem(101);
    // Putting 101 in use pushed out 100, which shares its slot, and added 101 at the end; 200 kept
    // its place.
    EXPECT_EQ(career_._usingItemIDs, (std::vector<int>{200, 101}));
    EXPECT_EQ(career_.getUsingItems(ItemVO::BOOST).size(), 2u);
    EXPECT_TRUE(career_.getUsingItems(ItemVO::SHOES).empty());

    career_.addUsingItem(55);  // not owned
    EXPECT_TRUE(log.hasError("55 can't be find in boughtItems"));
    career_.removeUsingItem(100);
    EXPECT_EQ(log.warnings.back(),
              "100 can't be removed from usingItems because it's not in usingItems");
}

TEST_F(OwnedItems, FreeRoundsAndRemovalOfExpiredItemsOnly) {
    int allowance = roundsOf(200);
    // More than 3, so that three free rounds leave a used count above zero.
    ASSERT_GT(allowance, 3);
    career_.addFreeItem(200, 3);
    ASSERT_EQ(career_.boughtItems.size(), 1u);
    auto item = career_.boughtItems[0];
    // A free item is stored as partly used: the used count starts at the allowance less the 3
    // rounds given, so exactly 3 are left.
    EXPECT_EQ(item->usedRounds, allowance - 3);
    EXPECT_EQ(item->leftRounds(), 3);
    // A further gift to an owned item takes rounds off its used count, 4 - 3 = 1, and adds no
    // second entry.
    item->usedRounds = 4;
    career_.addFreeItem(200, 3);
    EXPECT_EQ(item->usedRounds, 1);
    career_.addUsingItem(200);

    test::LogCapture log;
    career_.removeItem(200);
    EXPECT_TRUE(log.hasError("200 can't be remove because it's not expired"));
    EXPECT_EQ(career_.boughtItems.size(), 1u);

    // Used rounds equal to the allowance already count as expired.
    item->usedRounds = allowance;
    EXPECT_TRUE(item->expired());
    career_.addUsingItem(200);  // an expired item is not put in use again
    EXPECT_TRUE(log.hasError("200 expired"));
    career_.removeItem(200);
    EXPECT_TRUE(career_.boughtItems.empty());
    // Removing the item also takes it out of use, so no id is left there without an owned item
    // behind it.
    EXPECT_TRUE(career_._usingItemIDs.empty());
}

TEST_F(OwnedItems, BuyingAgainRenewsTheItem) {
    // The clock is a replaceable static function; fixed times make the start time exact.
    BoughtItemVO::nowLocalSeconds = [] { return 1000.0; };
    career_.addItem(101);
    auto item = career_.boughtItems[0];
    item->usedRounds = 2;
    item->totalUsedRounds = 5;
    BoughtItemVO::nowLocalSeconds = [] { return 2000.0; };
    career_.addItem(101);
    EXPECT_EQ(career_.boughtItems.size(), 1u);
    // The same object is renewed in place: both counters return to zero and the start time moves
    // to the second purchase.
    EXPECT_EQ(item->usedRounds, 0);
    EXPECT_EQ(item->totalUsedRounds, 0);
    EXPECT_EQ(item->startTime, 2000.0);
}

}  // namespace
}  // namespace brv
