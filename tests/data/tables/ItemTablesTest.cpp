// The item and shop tables: which table an id goes to, how names, pictures and product ids
// are derived, and how a damaged table or text is handled.
#include <gtest/gtest.h>

#include "data/tables/FixtureResources.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/CoinsItemProxy.hpp"
#include "data/tables/items/GemsItemProxy.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "data/tables/items/PackItemConProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

std::string items(const std::string& rows) { return "<Items>" + rows + "</Items>"; }

// Builds one shoes row. The flags are inserted as raw XML, and an empty product leaves out the
// productID element, so such a pair has no product id in the table.
std::string shoes(int id, const std::string& flags, int enabled = 1,
                  const std::string& product = "") {
    return "<item><id>" + std::to_string(id) +
           "</id><coin>100</coin><gems>0</gems><rounds>10</rounds><totalSeconds>0.5"
           "</totalSeconds><enabled>" +
           std::to_string(enabled) + "</enabled>" +
           (product.empty() ? "" : "<productID>" + product + "</productID>") + flags + "</item>";
}

// The exp value is passed as text, not as a number, so that a test can write a malformed decimal
// such as 1,5.
std::string boost(int id, int salary, int goalAward, const std::string& exp = "0.25") {
    return "<item><id>" + std::to_string(id) +
           "</id><coin>0</coin><gems>5</gems><rounds>10</rounds><expBoost>" + exp +
           "</expBoost><freeEnergyRound>0</freeEnergyRound><addSalary>" + std::to_string(salary) +
           "</addSalary><addGoalAward>" + std::to_string(goalAward) +
           "</addGoalAward><addAssistAward>0</addAssistAward><useType>2</useType></item>";
}

// Keys join a prefix with a flag name or an item id, such as buff_canAim or trainer100. A bar
// separates name from description, and buff_power lacks it on purpose. The #0 in coinsadd_ is the
// place where the amount goes.
const char* kTexts = R"(<Langs>
  <lang><id>buff_canAim</id><en>Sight|Shows the line</en></lang>
  <lang><id>buff_power</id><en>Power only</en></lang>
  <lang><id>trainer100</id><en>Coach</en></lang>
  <lang><id>agent101</id><en>Agent</en></lang>
  <lang><id>buff_noAds</id><en>No Ads|Gone for good</en></lang>
  <lang><id>coinsadd_</id><en>#0 coins</en></lang>
  <lang><id>gems</id><en>Gems</en></lang>
</Langs>)";

class ItemTables : public testing::Test {
protected:
    // The tables must be in place before a test first calls instance(), since that call loads
    // them. Pair 99 stands before pair 4 so that table order differs from id order.
    void SetUp() override {
        res.set("lang/lang", kTexts);
        res.set(ShoesConfProxy::kResource,
                items(shoes(1, "<power>1</power><canAim>1</canAim>") +
                      shoes(2, "<spin>1</spin>", 0, "com.x.spin") +
                      shoes(3, "<manuSpin>1</manuSpin><volly>2</volly>") +
                      shoes(99, "<dribble>1</dribble>", 1, "com.x.dribble") +
                      shoes(4, "<power>1</power>")));
        res.set(BoostConfProxy::kResource, items(boost(100, 0, 5) + boost(101, 10, 0)));
    }
    // Its destructor puts the assets folder back after the test, so later loads do not read these
    // small tables.
    test::FixtureResources res;
};

// Ids 99 and 100 lie on either side of the border. Ids 5 and 102 fall in the ranges of shoes and
// boosts but have no row, so each must give null instead of being looked for elsewhere.
TEST_F(ItemTables, IdsBelowAHundredAreShoesTheRestBoosts) {
    const ItemConfProxy& items = ItemConfProxy::instance();
    ASSERT_NE(items.getItemVOByID(99), nullptr);
    EXPECT_EQ(items.getItemVOByID(99)->type(), ItemVO::SHOES);
    ASSERT_NE(items.getItemVOByID(100), nullptr);
    EXPECT_EQ(items.getItemVOByID(100)->type(), ItemVO::BOOST);
    EXPECT_EQ(items.getItemVOByID(5), nullptr);
    EXPECT_EQ(items.getItemVOByID(102), nullptr);
    EXPECT_EQ(items.getItemByProductID("com.x.dribble"), items.getItemVOByID(99));
    EXPECT_EQ(items.getItemByProductID("com.x.spin"), nullptr) << "disabled shoes are not sold";
    // Pairs 1, 3 and 4 have no product id. An empty search text must not match one of them.
    EXPECT_EQ(items.getItemByProductID(""), nullptr);
}

TEST_F(ItemTables, ShoesAreNamedAfterTheirFirstFlag) {
    const ShoesConfProxy& table = ShoesConfProxy::instance();
    // The row writes power before canAim, yet the pair is named after canAim. The first flag is
    // therefore the first in the order the code checks them, not in the order of the XML.
    const ShoesVO* aim = table.getItemVOByID(1);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->buffName(), "canAim");
    EXPECT_EQ(aim->name(), "Sight");
    EXPECT_EQ(aim->desc(), "Shows the line");
    EXPECT_EQ(aim->icon(), "buffs/canAim");
    EXPECT_TRUE(aim->isBoostSkill());
    EXPECT_DOUBLE_EQ(aim->totalSeconds, 0.5);
    EXPECT_FALSE(aim->canUseOnlyOne());

    // Row 3 sets manuSpin to 1, which is ignored, and volly to 2, which does not count as true. It
    // ends up with no flag, so its name is empty and its icon path stops after the folder.
    const ShoesVO* none = table.getItemVOByID(3);
    EXPECT_FALSE(none->manuSpin) << "the table cannot set it";
    EXPECT_FALSE(none->volly) << "only the integer 1 sets a flag";
    EXPECT_EQ(none->buffName(), "");
    EXPECT_EQ(none->icon(), "buffs/");

    // The list follows the rows of the table, so 99 comes before 4. Code that needs every pair,
    // including disabled ones, has to look it up by id.
    std::vector<int> listed;
    for (const ShoesVO* s : table.itemList()) listed.push_back(s->id);
    EXPECT_EQ(listed, (std::vector<int>{1, 3, 99, 4})) << "disabled pairs are left out";
    EXPECT_NE(table.getItemVOByID(2), nullptr) << "but still found by id";
}

TEST_F(ItemTables, ANameWithoutItsBarIsLoggedAndKeptWhole) {
    // The capture starts before the table is first used, so it sees the error whether loading or
    // reading the name reports it.
    test::LogCapture log;
    const ShoesVO* power = ShoesConfProxy::instance().getItemVOByID(4);
    EXPECT_EQ(power->name(), "Power only");
    EXPECT_EQ(power->desc(), "");
    EXPECT_TRUE(log.hasError("buff_power has no name|description bar"));
}

// Boost 100 has salary 0 and goal award 5, boost 101 salary 10 and goal award 0. Salary alone
// decides the kind, which in turn picks the text key, trainer100 or agent101, and the icon,
// expBoost100 or coinBoost101.
TEST_F(ItemTables, BoostsAreAgentsOnlyWhenTheyPaySalary) {
    const BoostVO* coach = BoostConfProxy::instance().getItemVOByID(100);
    ASSERT_NE(coach, nullptr);
    EXPECT_FALSE(coach->isBoostCoin()) << "a goal award alone does not make an agent";
    EXPECT_EQ(coach->name(), "Coach");
    EXPECT_EQ(coach->icon(), "items/expBoost100");
    EXPECT_FLOAT_EQ(coach->expBoost, 0.25f);
    EXPECT_TRUE(coach->canUseOnlyOne());
    const BoostVO* agent = BoostConfProxy::instance().getItemVOByID(101);
    EXPECT_EQ(agent->name(), "Agent");
    EXPECT_EQ(agent->icon(), "items/coinBoost101");
}

TEST_F(ItemTables, StoreGoodsCarryThePrefixedProductId) {
    // These four tables are not part of SetUp and are set here before the first use of their
    // proxies. Row 1 carries two flags, to show which one names it, and row 2 has no product id.
    res.set(OtherItemConProxy::kResource,
            items("<item><id>1</id><coin>0</coin><gems>0</gems><noAds>1</noAds><cele1>1</cele1>"
                  "<productID>no_ads</productID></item>"
                  "<item><id>2</id><coin>0</coin><gems>3</gems><cele1>1</cele1></item>"));
    res.set(PackItemConProxy::kResource, items("<item><product_id>wc_pack</product_id></item>"));
    res.set(GemsItemProxy::kResource, items("<item><id>gems_60</id><num>60</num></item>"));
    res.set(CoinsItemProxy::kResource,
            items("<item><id>3</id><num>500</num><gems>10</gems><hot>2</hot></item>"));

    const OtherItemConProxy& others = OtherItemConProxy::instance();
    // The table holds the short id no_ads, while lookups take the full id with the prefix in
    // front.
    const OtherItemVO* noAds = others.getItemByProductID("com.quorvane.brevantis.inapp.no_ads");
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->name(), "No Ads") << "the first flag names it";
    EXPECT_EQ(noAds->desc(), "Gone for good");
    EXPECT_EQ(noAds->icon(), "buffs/noAds");
    // A row without a product id still gets the prefix, so its productID is the bare prefix and
    // not empty. A test for an empty productID would not recognise such a row.
    EXPECT_EQ(others.getItemVOByID(2)->productID, "com.quorvane.brevantis.inapp.");
    EXPECT_EQ(others.getItemByProductID(""), nullptr);

    EXPECT_NE(
        PackItemConProxy::instance().getItemByProductID("com.quorvane.brevantis.inapp.wc_pack"),
        nullptr);
    const GemsItemVO* gems =
        GemsItemProxy::instance().getVOByProductID("com.quorvane.brevantis.inapp.gems_60");
    ASSERT_NE(gems, nullptr);
    // The name is put together from the gems text and the amount 60, not read whole from the
    // language table.
    EXPECT_EQ(gems->name(), "Gems + 60");
    const CoinItemVO* coins = CoinsItemProxy::instance().getCoinVOByID(3);
    EXPECT_FALSE(coins->hot) << "only 1 is true";
    // The amount 500 replaces #0 in the coinsadd_ text, while the icon is chosen by the item id,
    // 3.
    EXPECT_EQ(coins->name(), "500 coins");
    EXPECT_EQ(coins->icon(), "shop/coin/3");
}

TEST(ItemTablesBroken, ADamagedRowRefusesItsTable) {
    struct Case {
        const char* what;
        std::string resource;
        std::string xml;
        // A plain function pointer lets one list hold checks on different proxy types. The lambdas
        // capture nothing, which this conversion requires, and instance() runs when the check is
        // called, after the damaged text has been set.
        bool (*empty)();
    };
    // Each case damages a single row: a flag or a decimal that is no number, or a required element
    // left out. Elsewhere in these tests a hot of 2 is read as false, but x is not a number and is
    // refused.
    const std::vector<Case> cases = {
        {"flag not a number", CoinsItemProxy::kResource,
         items("<item><id>3</id><num>500</num><gems>10</gems><hot>x</hot></item>"),
         [] { return CoinsItemProxy::instance().itemList().empty(); }},
        {"comma decimal", BoostConfProxy::kResource, items(boost(100, 0, 0, "1,5")),
         [] { return BoostConfProxy::instance().itemList().empty(); }},
        {"no amount", GemsItemProxy::kResource, items("<item><id>g</id></item>"),
         [] { return GemsItemProxy::instance().itemList().empty(); }},
        {"no enabled", ShoesConfProxy::kResource,
         items("<item><id>1</id><coin>1</coin><gems>0</gems><rounds>1</rounds><totalSeconds>0"
               "</totalSeconds></item>"),
         [] { return ShoesConfProxy::instance().itemList().empty(); }},
        {"no price", OtherItemConProxy::kResource, items("<item><id>1</id></item>"),
         [] { return OtherItemConProxy::instance().itemList().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases could otherwise meet a proxy that was filled earlier. The reset makes the
        // check below load the text of this pass.
        GlobalState::resetAll();
        test::FixtureResources res;
        res.set(c.resource, c.xml);
        test::LogCapture log;
        // This call triggers the load, so the log capture has to exist before it and the message
        // is looked for after it.
        EXPECT_TRUE(c.empty());
        EXPECT_TRUE(log.hasError("table rejected"));
    }
}

}  // namespace
}  // namespace brv
