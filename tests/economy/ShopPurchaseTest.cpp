// The shop's purchases and the store's grants on the shipped item tables (plus one pair of
// shoes limited by time): what each costs and gives, shortages, goods that are held already,
// a repeated tap while the first purchase saves, and goods granted by product id.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EconomyFixture.hpp"
#include "data/save/Cookie.hpp"
#include "data/tables/items/CoinsItemProxy.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/shop/HandlePackPurchaseCommand.hpp"
#include "economy/shop/HandlePurchaseSuccessCommand.hpp"
#include "economy/shop/ShopPurchase.hpp"
#include "support/ExpectLog.hpp"
#include "support/ReportedAchievements.hpp"

namespace brv {
namespace {

// Both the ids and the figures beside them restate the shipped tables, and the balances expected
// below are worked out from them, so a price changed in a table has to be followed here.
constexpr int kPowerShoes = 1;      // 400 coins, 10 rounds
constexpr int kDefenceShoes = 12;   // 30 gems
constexpr int kSuperPower = 17;     // 40 gems, also sold in the store
constexpr int kAttackShoes = 16;    // 30 gems
constexpr int kTimedShoes = 21;     // 200 coins, one hour
constexpr int kAgent = 100;         // 600 coins, use slot 1
constexpr int kCoach = 200;         // 500 coins, use slot 2
constexpr int kCoachGems = 201;     // 25 gems, use slot 2
constexpr int kPackCoach = 202;     // in the pack, use slot 2
// From here on the ids belong to the other-items table read by other(), not to the one behind
// item(). That is why kStoreOnlyNoAds can be 1 like kPowerShoes without meaning the same goods.
constexpr int kFastRefill = 3;      // 300 gems
constexpr int kCelebration = 11;    // 3000 coins
constexpr int kStoreOnlyNoAds = 1;  // no price: store only

// Reads a table from the source tree rather than from the test's resources. A file that cannot be
// opened gives an empty string with no error here; for the shoes, the insert in the fixture's
// constructor then throws, because rfind finds no closing tag.
std::string shipped(const std::string& table) {
    std::ifstream in(std::string(BRV_SOURCE_DIR) + "/assets/conf/league/" + table + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A synchronised server clock standing at a given second.
struct FixedServerClock : ServerClock {
    double now = 0.0;
    bool ready = true;
    bool isReady() const override { return ready; }
    double nowServerSeconds() const override { return now; }
};

// The tests share the career of the base fixture and count the session's signals instead of
// looking at any screen. A purchase starts a save, so a test calls finishSaves() before the next
// purchase unless the running save is the point.
class ShopPurchaseTest : public test::EconomyTest {
protected:
    ShopPurchaseTest() {
        std::string shoes = shipped("shoes");
        // The timed pair goes in just before the last closing tag, so the table stays well formed
        // and the shipped rows keep their order. It has zero rounds and 3600 seconds, which leaves
        // time as its only limit.
        shoes.insert(shoes.rfind("</Items>"),
                     "<item><id>21</id><coin>200</coin><gems>0</gems><rounds>0</rounds>"
                     "<totalSeconds>3600.0</totalSeconds><enabled>1</enabled>"
                     "<moveFaster>1</moveFaster></item>");
        res.set(ShoesConfProxy::kResource, shoes);
        res.set(BoostConfProxy::kResource, shipped("boost"));
        LeagueSession::instance().onItemAdd.connect([this] { ++itemAdds; });
        LeagueSession::instance().onBuyPack.connect([this] { ++packRedraws; });
    }
    // Both hooks are global and would outlive the test. The announce callbacks capture a vector
    // local to the test body by reference, and the clock is a member of this fixture, so neither
    // may stay installed for the next test.
    ~ShopPurchaseTest() override {
        ServerClock::uninstall(&server);
        HandlePurchaseSuccessCommand::announce = nullptr;
    }

    // This and other() dereference the lookup at once, so the id passed must be in the table.
    static const ItemVO& item(int id) { return *ItemConfProxy::instance().getItemVOByID(id); }
    static const OtherItemVO& other(int id) {
        return *OtherItemConProxy::instance().getItemVOByID(id);
    }
    // The pointer is borrowed from the career's list and is valid only while that record stays
    // there. Null means the item is not owned.
    const BoughtItemVO* owned(int id) const {
        for (auto& b : career->boughtItems)
            if (b->itemID == id) return b.get();
        return nullptr;
    }
    bool inUse(int id) const {
        for (auto& b : career->usingItems())
            if (b->itemID == id) return true;
        return false;
    }

    FixedServerClock server;
    int itemAdds = 0;
    int packRedraws = 0;
};

TEST_F(ShopPurchaseTest, ItemsArePaidInTheirCurrencyOnceAndOnlyWhenAffordable) {
    test::ReportedAchievements& reported = test::ReportedAchievements::install();
    // A row gives the purse before the purchase, the answer and the purse after it. Short rows
    // repeat the starting amounts, since a refusal must take nothing.
    struct Case {
        int id, coins, gems;
        PayResult result;
        int coinsAfter, gemsAfter;
    } cases[] = {
        {kPowerShoes, 400, 0, PayResult::Paid, 0, 0},
        {kPowerShoes, 399, 50, PayResult::Short, 399, 50},  // gems never stand in for coins
        {kDefenceShoes, 5000, 30, PayResult::Paid, 5000, 0},
        {kDefenceShoes, 5000, 29, PayResult::Short, 5000, 29},
        {kAgent, 700, 0, PayResult::Paid, 100, 0},
        {kCoachGems, 0, 3, PayResult::Short, 0, 3},
    };
    for (const Case& c : cases) {
        // Every row starts with nothing owned or worn. Without this the second kPowerShoes row
        // would meet the pair bought by the first and answer NothingToBuy instead of Short.
        career->boughtItems.clear();
        career->_usingItemIDs.clear();
        career->coin = c.coins;
        career->gems = c.gems;
        EXPECT_EQ(ShopPurchase::buyItem(item(c.id)), c.result) << c.id;
        // The save has to end before the next row, or that purchase would be answered with Busy.
        finishSaves();
        EXPECT_EQ(career->coin, c.coinsAfter) << c.id;
        EXPECT_EQ(career->gems, c.gemsAfter) << c.id;
        bool paid = c.result == PayResult::Paid;
        EXPECT_EQ(owned(c.id) != nullptr, paid) << c.id;
        EXPECT_EQ(inUse(c.id), paid) << c.id;
    }
    // One signal for each of the three Paid rows; the Short rows raise none.
    EXPECT_EQ(itemAdds, 3);
    // The boots achievement is still the last one reported although the last paid row is kAgent,
    // so that purchase unlocked nothing after it.
    EXPECT_EQ(reported.unlocked().back(), ShopPurchase::kBootsAchievement);
}

TEST_F(ShopPurchaseTest, ADoubleTapOrASecondPurchaseOfRunningGoodsPaysNothing) {
    career->coin = 1000;
    // The save is left running on purpose. The next tap answers NothingToBuy and not Busy, so
    // goods that still run are recognised before the running save matters.
    EXPECT_EQ(ShopPurchase::buyItem(item(kPowerShoes)), PayResult::Paid);
    // The second tap of a double tap, while the first one's save runs and after it: shoes that
    // still run are not sold again.
    EXPECT_EQ(ShopPurchase::buyItem(item(kPowerShoes)), PayResult::NothingToBuy);
    finishSaves();
    EXPECT_EQ(ShopPurchase::buyItem(item(kPowerShoes)), PayResult::NothingToBuy);
    EXPECT_EQ(career->coin, 600);
    ASSERT_EQ(career->boughtItems.size(), 1u);
    EXPECT_EQ(career->_usingItemIDs, std::vector<int>{kPowerShoes});

    // A save already running (from anywhere) holds every purchase off, goods and price alike.
    career->gems = 500;
    // With 500 gems the purse covers both the 300 gem refill and the 10 gem coin pack, so Busy can
    // only come from the save and not from a shortage.
    CookieForLeague::saveCurrentLeague();
    EXPECT_EQ(ShopPurchase::buyOtherItem(other(kFastRefill)), PayResult::Busy);
    EXPECT_EQ(ShopPurchase::buyCoinPack(*CoinsItemProxy::instance().getCoinVOByID(1)),
              PayResult::Busy);
    finishSaves();
    EXPECT_EQ(career->gems, 500);
    EXPECT_EQ(career->coin, 600);
    EXPECT_FALSE(career->energyRecoverFast);
}

TEST_F(ShopPurchaseTest, ABoostReplacesTheOneInUseOfItsSlot) {
    // Enough for all three purchases: 600 and 500 coins leave 900, and 25 gems leave 75.
    career->coin = 2000;
    career->gems = 100;
    ASSERT_EQ(ShopPurchase::buyItem(item(kAgent)), PayResult::Paid);
    finishSaves();
    ASSERT_EQ(ShopPurchase::buyItem(item(kCoach)), PayResult::Paid);
    finishSaves();
    ASSERT_EQ(ShopPurchase::buyItem(item(kCoachGems)), PayResult::Paid);
    finishSaves();
    // kCoachGems shares slot 2 with kCoach and pushes it out, while kAgent in slot 1 is untouched.
    // The comparison also fixes the order of the list.
    EXPECT_EQ(career->_usingItemIDs, (std::vector<int>{kAgent, kCoachGems}));
    EXPECT_NE(owned(kCoach), nullptr) << "the replaced coach stays owned";
}

TEST_F(ShopPurchaseTest, AnOwnedItemThatRanOutCanBeBoughtAgain) {
    career->coin = 1000;
    ASSERT_EQ(ShopPurchase::buyItem(item(kTimedShoes)), PayResult::Paid);
    finishSaves();
    career->removeUsingItem(kTimedShoes);  // owned, not worn, and its hour runs out
    // One second past the 3600 of the timed row, so the pair has certainly expired.
    advanceSeconds(3601);
    ASSERT_TRUE(owned(kTimedShoes)->expired());
    {
        test::LogCapture log;
        career->addUsingItem(kTimedShoes);  // an expired pair cannot be worn
        EXPECT_TRUE(log.hasError("expired"));
    }
    // The expired record is still in boughtItems, so owning and running are separate questions; a
    // sale is refused only for goods that still run.
    EXPECT_FALSE(ShopPurchase::ownsRunning(kTimedShoes));
    ASSERT_EQ(ShopPurchase::buyItem(item(kTimedShoes)), PayResult::Paid);
    finishSaves();
    // Paid twice in full: 1000 - 200 - 200 = 600.
    EXPECT_EQ(career->coin, 600);
    EXPECT_EQ(career->boughtItems.size(), 1u) << "the old record is renewed";
    EXPECT_FALSE(owned(kTimedShoes)->expired());
    // The new hour is complete: the second by which the old one was overrun is not taken off.
    EXPECT_NEAR(owned(kTimedShoes)->leftTime(), 3600.0, 1e-6);
    EXPECT_TRUE(inUse(kTimedShoes));
}

TEST_F(ShopPurchaseTest, OtherItemsGiveWhatTheirFlagsNameAndNeverChargeForNothing) {
    career->coin = 5000;
    career->gems = 400;
    ASSERT_EQ(ShopPurchase::buyOtherItem(other(kFastRefill)), PayResult::Paid);
    finishSaves();
    EXPECT_TRUE(career->energyRecoverFast);
    EXPECT_EQ(ShopPurchase::buyOtherItem(other(kFastRefill)), PayResult::NothingToBuy);
    ASSERT_EQ(ShopPurchase::buyOtherItem(other(kCelebration)), PayResult::Paid);
    finishSaves();
    EXPECT_EQ(career->boughtCeleAnis, std::vector<int>{kCelebration});
    // Buying a celebration also selects it, besides adding it to the bought list.
    EXPECT_EQ(career->celeAni, kCelebration);
    EXPECT_EQ(career->gems, 100);
    EXPECT_EQ(career->coin, 2000);
    EXPECT_TRUE(career->boughtItems.empty()) << "other items are never owned items";

    // Items sold only in the store carry no price here and are refused.
    {
        test::LogCapture log;
        EXPECT_EQ(ShopPurchase::buyOtherItem(other(kStoreOnlyNoAds)), PayResult::NothingToBuy);
        EXPECT_TRUE(log.hasError("not sold"));
    }
    // Should a table ever price the no-adverts or unlimited-energy item, buying it gives it.
    OtherItemVO noAds = other(kStoreOnlyNoAds);
    // noAds is a copy, so the price set here does not reach the shared table that other() reads.
    // The same goes for the unlimited-energy row below.
    noAds.gems = 10;
    ASSERT_EQ(ShopPurchase::buyOtherItem(noAds), PayResult::Paid);
    finishSaves();
    EXPECT_TRUE(Cookie::noAds());
    OtherItemVO unlimited = other(2);
    unlimited.coins = 100;
    // Emptied first, so that the 6 expected below can only come from the purchase.
    career->energy = 0;
    ASSERT_EQ(ShopPurchase::buyOtherItem(unlimited), PayResult::Paid);
    finishSaves();
    EXPECT_TRUE(career->haveNoLimitEnergyItem);
    EXPECT_EQ(career->energy, 6);
    EXPECT_EQ(career->gems, 90);
    EXPECT_EQ(career->coin, 1900);
    // A row with a price and no goods at all is refused, never paid.
    OtherItemVO nothing;
    // Only an id and a price are set; the flags that name goods keep their defaults. Had it been
    // paid, the coins would drop from 1900 to 1890.
    nothing.id = 99;
    nothing.coins = 10;
    test::LogCapture log;
    EXPECT_EQ(ShopPurchase::buyOtherItem(nothing), PayResult::NothingToBuy);
    EXPECT_EQ(career->coin, 1900);
}

TEST_F(ShopPurchaseTest, ACoinPackTurnsGemsIntoCoins) {
    const CoinItemVO& pack = *CoinsItemProxy::instance().getCoinVOByID(1);  // 500 for 10
    // One gem below the price, to pin the boundary; exactly 10 is enough further down.
    career->gems = 9;
    EXPECT_EQ(ShopPurchase::buyCoinPack(pack), PayResult::Short);
    EXPECT_EQ(career->coin, 0);
    EXPECT_EQ(career->gems, 9);
    career->gems = 10;
    EXPECT_EQ(ShopPurchase::buyCoinPack(pack), PayResult::Paid);
    finishSaves();
    EXPECT_EQ(career->coin, 500);
    EXPECT_EQ(career->gems, 0);
}

TEST_F(ShopPurchaseTest, StoreProductsGrantTheirGoods) {
    std::vector<std::string> announced;
    HandlePurchaseSuccessCommand::announce = [&](const std::string& name) {
        announced.push_back(name);
    };
    // Each product changes a different part of the career, so a row carries its own check. The
    // rows run on one career without a reset, which lets the saved slot be checked for several
    // goods at the end.
    struct Case {
        std::string productID;
        std::function<bool()> granted;
    } cases[] = {
        {"com.quorvane.brevantis.inapp.gems_330", [&] { return career->gems == 330; }},
        {"com.quorvane.brevantis.inapp.energy_fast", [&] { return career->energyRecoverFast; }},
        {"com.quorvane.brevantis.inapp.no_ads", [] { return Cookie::noAds(); }},
        {"com.quorvane.brevantis.inapp.superpower_boots",
         [&] { return owned(kSuperPower) && inUse(kSuperPower); }},
    };
    for (const Case& c : cases) {
        HandlePurchaseSuccessCommand().excute(c.productID);
        finishSaves();
        EXPECT_TRUE(c.granted()) << c.productID;
    }
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(career->gotGems, 330);
    // Saved at once: the slot on disk holds the goods.
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::current_league_name());
    // Stops the test before the null pointer would be read.
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->energyRecoverFast);
    EXPECT_EQ(saved->gems, 330);

    test::LogCapture log;
    HandlePurchaseSuccessCommand().excute("com.quorvane.brevantis.inapp.unknown");
    EXPECT_EQ(announced.size(), 4u) << "nothing granted, no alert";
    EXPECT_TRUE(log.hasError("error_product"));
    EXPECT_EQ(career->gems, 330);
}

TEST_F(ShopPurchaseTest, UnlimitedEnergyFromTheStoreStartsOnBothClocksWhenItCan) {
    for (bool synchronised : {true, false}) {
        // The grant is undone before each pass, otherwise the second would succeed on what the
        // first left behind.
        career->haveNoLimitEnergyItem = false;
        career->energy = 1;
        server.now = 5000.0;
        server.ready = synchronised;
        ServerClock::install(&server);
        HandlePurchaseSuccessCommand().excute("com.quorvane.brevantis.inapp.energy_unlimited");
        finishSaves();
        EXPECT_TRUE(career->haveNoLimitEnergyItem);
        EXPECT_EQ(career->energy, 6);
        EXPECT_DOUBLE_EQ(career->noLimitEnergyStartTime, kStartMillis / 1000.0);
        // The server start time is not reset between passes. The second pass therefore also shows
        // that an unsynchronised clock writes 0 over the 5000 of the first, even though the clock
        // still holds that number.
        EXPECT_DOUBLE_EQ(career->noLimitEnergyStartServerTime, synchronised ? 5000.0 : 0.0);
    }
    EXPECT_EQ(itemAdds, 2);
}

TEST_F(ShopPurchaseTest, ThePackAddsRoundsAndPutsEverythingInUse) {
    // Owned super-power shoes with 2 rounds left, and another coach in the pack coach's slot.
    career->addFreeItem(kSuperPower, 2);
    // A purse that is not empty shows that the pack adds its 15000 coins to the 10 held, giving
    // 15010, and does not overwrite them.
    career->coin = 10;
    career->addItem(kCoach);
    career->addUsingItem(kCoach);
    std::vector<std::string> announced;
    HandlePurchaseSuccessCommand::announce = [&](const std::string& n) { announced.push_back(n); };

    HandlePurchaseSuccessCommand().excute("com.quorvane.brevantis.inapp.wc_pack");
    EXPECT_EQ(packRedraws, 0) << "the rows redraw a moment later";
    // Lets enough engine time pass for the delayed redraw to fire.
    engine.runFor(0.2);
    finishSaves();
    EXPECT_EQ(packRedraws, 1);
    // The pack raises a single alert, not one for each of its goods.
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(career->gems, 250);
    EXPECT_EQ(career->coin, 15010);
    // The 10 rounds of the pack are added to the 2 left. The shoes not owned before simply start
    // at 10.
    EXPECT_EQ(owned(kSuperPower)->leftRounds(), 12);
    EXPECT_EQ(owned(kDefenceShoes)->leftRounds(), 10);
    EXPECT_EQ(owned(kAttackShoes)->leftRounds(), 10);
    EXPECT_EQ(owned(kPackCoach)->leftRounds(), 5);
    for (int id : {kSuperPower, kDefenceShoes, kAttackShoes, kPackCoach})
        EXPECT_TRUE(inUse(id)) << id;
    // Both coaches use slot 2, so the one worn before has to give way.
    EXPECT_FALSE(inUse(kCoach)) << "the pack's coach takes the slot";
    EXPECT_TRUE(Cookie::noAds());
    EXPECT_TRUE(career->energyRecoverFast);
}

}  // namespace
}  // namespace brv
