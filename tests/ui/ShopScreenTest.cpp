// The shop in the real toolkit (offscreen) on a new career of the shipped world (one pair of
// shoes made to last an hour): its tabs and their order, buying and wearing from the rows, the
// shortage alert, a double tap, an owned item that ran out, the popups, the pack offer, the
// restricted mode of a running match, where closing leads, the commands that open it, a
// store day of unlimited energy that ends on the server clock and the gate before buying one
// without it, and replay slots short of gems leaving for the gems with the top bar.
#include <QGuiApplication>
#include <fstream>
#include <sstream>

#include "OffscreenToolkit.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ItemConfProxy.hpp"
#include "data/tables/items/OtherItemVO.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/shop/HandlePurchaseSuccessCommand.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/AddReplaySlotsView.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/shop/BoostDetailView.hpp"
#include "ui/shop/ItemRender.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/OtherItemRender.hpp"
#include "ui/shop/PackView.hpp"
#include "ui/shop/ShoesDetailView.hpp"
#include "ui/shop/ShopOrder.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/shop/ShowBuyExpViewCommand.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/CaptionAlert.hpp"

namespace brv::test {
namespace {

// Drives the shop's views against a live engine and checks what the player sees together with what
// the career holds. A test sets coins, gems or owned items, opens the shop, finds rows by item id,
// then taps them or calls their handlers directly, and reads labels and career fields back. Time
// runs on two tracks: engine.runFor plays slides, popups and once-a-second refreshes, while the
// manual wall clock decides how much of a timed item is left. Purchases start a save, so tests
// finish pending saves before they rely on the saved career or on no save running.
constexpr int kPowerShoes = 1;   // 400 coins, 10 rounds
constexpr int kAimShoes = 6;     // 900 coins
constexpr int kTimedShoes = 10;  // 850 coins, made to last an hour instead of 10 matches
constexpr int kAgent = 100;
constexpr int kCoach = 200;

// Patches the shipped table as text, so the other rows stay as players get them. Both searches
// start at the row of id 10 and take the next match, which relies on the fields following the id.
// The replaced lengths, 19 and 32, are those of the old tags with their values. If the shipped
// values change so that a search finds nothing, replace throws std::out_of_range and the fixture
// fails instead of testing an untimed pair.
std::string shippedShoes() {
    std::ifstream in(std::string(BRV_SOURCE_DIR) + "/assets/conf/league/shoes.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    size_t row = xml.find("<id>10</id>");
    xml.replace(xml.find("<rounds>10</rounds>", row), 19, "<rounds>0</rounds>");
    // The old text must match exactly, "0.0" included. 3600 seconds is the hour that the countdown
    // and expiry tests reckon with.
    xml.replace(xml.find("<totalSeconds>0.0</totalSeconds>", row), 32,
                "<totalSeconds>3600.0</totalSeconds>");
    return xml;
}

// Serves the shoes table with the timed pair before anything reads it.
struct TimedShoesTable {
    TimedShoesTable() { res.set(ShoesConfProxy::kResource, shippedShoes()); }
    FixtureResources res;
};

// The order of the bases matters: C++ builds them left to right and the members after them, so the
// patched shoes table is in place before the HubCareer member is built. Moving the table into a
// member below careerFile would let the career start first.
class ShopScreenTest : private OffscreenToolkit, private TimedShoesTable, public QtWindowTest {
protected:
    // The engine takes ownership of the manual clock, so the raw pointer is taken before the move
    // and stays a plain handle for advancing time.
    ShopScreenTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        auto wall = std::make_unique<ManualWallClock>(kStartMillis);
        clock = wall.get();
        engine.setWallClock(std::move(wall));
    }
    // The destructor body runs before members and bases are destroyed, so pending saves finish
    // while the career and the engine still exist.
    ~ShopScreenTest() override { SaveLeagueThread::finishAll(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The
    // second of engine time lets the slide end, so that later taps meet a screen at rest.
    ItemView* open(int tab, bool gemFirst = false, bool agentFirst = true) {
        ItemView* shop = ItemView::create(tab, gemFirst, agentFirst);
        EXPECT_NE(shop, nullptr);
        engine.runFor(1.0f);  // slid in
        return shop;
    }
    // The rows of the open shop's list, in order.
    static std::vector<GameObject*> rows() {
        // Empty when no shop is open or it has no list. The pointers show the list as it is now,
        // so tests ask again after a purchase or a tab change.
        std::vector<GameObject*> out;
        SimpleVList* list = ItemView::instance() ? ItemView::instance()->list() : nullptr;
        for (int i = 0; list && i < list->getRenderNum(); ++i) out.push_back(list->getRender(i));
        return out;
    }
    // Row is the render component expected on the open tab. Rows without that component, or
    // without an item, are skipped, so asking for the wrong type gives an empty list rather than a
    // crash.
    template <class Row>
    static std::vector<int> ids() {
        std::vector<int> out;
        for (GameObject* row : rows())
            if (auto* r = row->getComponent<Row>(); r && r->item()) out.push_back(r->item()->id);
        return out;
    }
    // Gives null when no row has the id. shown() and text() accept that null, but calling a
    // component on the result needs the row to exist.
    static GameObject* rowOf(int id) {
        for (GameObject* row : rows())
            if (auto* r = row->getComponent<ItemRender>(); r && r->item()->id == id) return row;
        return nullptr;
    }
    // Scrolls the list until the item's row is in view, then taps a part of it (the row itself
    // when the part is empty).
    bool tapRow(int id, std::string_view part) {
        // The index is kept with the row because getRenderPos works by position in the list, not
        // by item id. The part, when named, must exist in the row, as the result of find is
        // dereferenced.
        std::vector<GameObject*> list = rows();
        for (size_t i = 0; i < list.size(); ++i) {
            auto* r = list[i]->getComponent<ItemRender>();
            if (!r || r->item()->id != id) continue;
            SimpleVList* vlist = ItemView::instance()->list();
            auto* scroll = ItemView::instance()->gameObject().find("Panel/mask/list");
            // Twice: the first frames settle the list's height, which the offset is held to.
            for (int settle = 0; settle < 2; ++settle) {
                scroll->getComponent<UiScrollView>()->setContentOffset(
                    {0.0f, vlist->getRenderPos(static_cast<int>(i)).y});
                driver->frames(2);
            }
            return driver->tap(part.empty() ? *list[i] : *list[i]->find(part));
        }
        // Records the failure with the id and carries on; the false result also fails the caller's
        // own check.
        ADD_FAILURE() << "no row for " << id;
        return false;
    }
    // False covers a null row, a missing part and a part hidden by itself or by a parent. A
    // negative check therefore says more when a positive check elsewhere uses the same path.
    static bool shown(const GameObject* row, std::string_view path) {
        GameObject* part = row ? row->find(path) : nullptr;
        return part && part->activeInHierarchy();
    }
    // Reads the label whether or not it is visible, and gives an empty string when the row, the
    // part or its text component is missing.
    static std::string text(const GameObject* row, std::string_view path) {
        GameObject* part = row ? row->find(path) : nullptr;
        auto* label = part ? part->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Gives the item straight to the career, with no shop and no price paid. Ownership comes
    // first, then use.
    static void own(int id, bool wear) {
        career().addItem(id);
        if (wear) career().addUsingItem(id);
    }
    // Moves only the wall clock, in whole milliseconds. Labels follow once the engine also runs,
    // which is why countdown tests call this and then runFor.
    void clockAdvance(double seconds) { clock->advance(static_cast<int64_t>(seconds * 1000)); }
    size_t hubs() const { return engine.findObjectsOfType<LeagueMainView>().size(); }

    static constexpr int64_t kStartMillis = 1767225600000;  // 2026-01-01 00:00 UTC
    HubCareer careerFile;
    // Not owned: the engine holds the clock.
    ManualWallClock* clock = nullptr;
};

TEST_F(ShopScreenTest, EachTabListsItsGoodsAndTheShownTabCannotBePressedAgain) {
    ItemView* shop = open(ItemView::kShoesTab);
    size_t enabledShoes = ShoesConfProxy::instance().itemList().size();
    EXPECT_EQ(rows().size(), enabledShoes);
    EXPECT_TRUE(driver->screenshot("shop_shoes"));
    auto* shoesTab = shop->gameObject().find("pack/top/shoesBtn")->getComponent<UiButton>();
    // The tab on show is the one button that does not react; it is checked again after the loop,
    // when another tab is open.
    EXPECT_FALSE(shoesTab->interactable());

    struct Case {
        const char* tab;
        int index;
        const char* shot;
    } cases[] = {{"pack/top/expBoostBtn", ItemView::kBoostsTab, "shop_boosts"},
                 {"pack/top/coinBtn", ItemView::kMoneyTab, "shop_money"},
                 {"pack/top/otherBtn", ItemView::kOtherTab, "shop_other"}};
    // The last case leaves the shop on the other goods, and the id list below is read from that
    // tab, so the order of the cases matters.
    for (const Case& c : cases) {
        EXPECT_TRUE(driver->tap(std::string("ItemView/") + c.tab)) << c.tab;
        driver->frames(3);
        EXPECT_EQ(shop->tabIndex, c.index);
        EXPECT_TRUE(driver->screenshot(c.shot));
        EXPECT_TRUE(driver->expectNoVisibleText("UD-")) << c.tab;
    }
    // Fixes the order as well as the set. Later tests take the second row of this tab for item 2,
    // the unlimited energy.
    EXPECT_EQ(ids<OtherItemRender>(), (std::vector<int>{1, 2, 3, 11, 12, 13}));
    EXPECT_TRUE(shoesTab->interactable());
}

TEST_F(ShopScreenTest, TheMoneyTabPutsGemPacksFirstWhenAskedAndSellsOnlyCoinPacksHere) {
    // The second argument asks for gem packs first, so the front row is a gem pack with the store
    // label and the back row a coin pack priced in gems.
    ItemView* shop = open(ItemView::kMoneyTab, true);
    std::vector<GameObject*> list = rows();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_FALSE(shown(list.front(), "Panel/buyBtn")) << "gem packs come only from the store";
    EXPECT_TRUE(shown(list.front(), "Panel/storeTxt"));
    EXPECT_TRUE(shown(list.back(), "Panel/buyBtn"));
    EXPECT_TRUE(shown(list.back(), "Panel/buyBtn/gems"));

    // Asking again while the tab is open keeps its order.
    EXPECT_TRUE(ShowBuyCoinViewCommand().excute(false, false));
    driver->frames(2);
    // Both flags of the command were false, yet the front row still has no buy button, so it is
    // still a gem pack.
    EXPECT_FALSE(shown(rows().front(), "Panel/buyBtn"));
    EXPECT_EQ(ItemView::instance(), shop);
}

TEST_F(ShopScreenTest, ShoesInUseComeFirstThenOwnedThenTimeLimitedThenCheaper) {
    own(kAimShoes, true);
    own(kPowerShoes, false);
    open(ItemView::kShoesTab);
    std::vector<int> order = ids<ItemRender>();
    // Guards the indexing below.
    ASSERT_GE(order.size(), 4u);
    // Prices alone would give another order: the pair in use costs 900, the owned one 400 and the
    // timed one 850. That 900 comes before 400 shows use outranking ownership and price.
    EXPECT_EQ(order[0], kAimShoes);
    EXPECT_EQ(order[1], kPowerShoes);
    EXPECT_EQ(order[2], kTimedShoes);

    // From the pre-match item list the shoes in use go last; from the skill screen the shoes
    // that raise a skill lead.
    std::vector<const ShoesVO*> shoes = ShoesConfProxy::instance().itemList();
    // Sorts the same vector in place, without the shop. The pair in use, first in the list above,
    // must now be last.
    ShopOrder::sortShoes(shoes, {.skillFirst = false, .inUseLast = true});
    EXPECT_EQ(shoes.back()->id, kAimShoes);
    ShopOrder::sortShoes(shoes, {.skillFirst = true, .inUseLast = false});
    // A pair without a skill standing right before one with a skill would break the grouping, so
    // checking neighbours proves that the skill shoes form one block at the front. Writing i + 1 <
    // size keeps the unsigned count from wrapping on an empty list.
    for (size_t i = 0; i + 1 < shoes.size(); ++i)
        EXPECT_FALSE(!shoes[i]->isBoostSkill() && shoes[i + 1]->isBoostSkill()) << i;
}

TEST_F(ShopScreenTest, BoostsListCoachesFirstExceptFromThePreMatchAgentSlot) {
    std::vector<const BoostVO*> boosts;
    for (const BoostVO& b : BoostConfProxy::instance().itemList()) boosts.push_back(&b);
    // agentFirst alone changes nothing: without fromPreMatch the front boost is still not a coin
    // boost. The next sort sets both flags and turns the groups round.
    ShopOrder::sortBoosts(boosts, {.agentFirst = true, .fromPreMatch = false});
    EXPECT_FALSE(boosts.front()->isBoostCoin());
    ShopOrder::sortBoosts(boosts, {.agentFirst = true, .fromPreMatch = true});
    EXPECT_TRUE(boosts.front()->isBoostCoin());
    own(kAgent + 2, true);
    ShopOrder::sortBoosts(boosts, {.agentFirst = true, .fromPreMatch = true});
    EXPECT_EQ(boosts.front()->id, kAgent + 2) << "the one in use leads its group";
    ShopOrder::sortBoosts(boosts, {.agentFirst = false, .fromPreMatch = false});
    // Boost 102 is still in use here, yet coach 200 leads, so the order of the groups outranks
    // use, which counts only within a group.
    EXPECT_EQ(boosts.front()->id, kCoach);
}

TEST_F(ShopScreenTest, BuyingWearsTheShoesOnceAndTakingThemOffSavesWhenTheShopGoes) {
    // Enough for one pair at 400, leaving 50.
    career().coin = 450;
    open(ItemView::kShoesTab);
    GameObject* row = rowOf(kPowerShoes);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "Panel/statusTxt"), LM::getText("canUseRounds", {"10"}));
    EXPECT_EQ(text(row, "Panel/buyBtn/coins/price/Text"), "400");
    EXPECT_TRUE(tapRow(kPowerShoes, "Panel/buyBtn"));
    // The second tap of a double tap lands where the buy button was.
    row->getComponent<ItemRender>()->onClickBuy();
    driver->frames(2);
    // Ends the save started by the purchase. Without this, the later check that no save is running
    // after the toggle could meet this one.
    SaveLeagueThread::finishAll();
    EXPECT_EQ(career().coin, 50);
    EXPECT_EQ(career().boughtItems.size(), 1u);
    // Looked up again, as the purchase may have changed the list.
    row = rowOf(kPowerShoes);
    EXPECT_FALSE(shown(row, "Panel/buyBtn"));
    EXPECT_TRUE(shown(row, "Panel/mask"));
    EXPECT_EQ(text(row, "Panel/toggleBtn/Text"), LM::getText("unequip"));
    EXPECT_EQ(text(row, "Panel/statusTxt"), LM::getText("leftRounds", {"10"}));
    EXPECT_TRUE(driver->screenshot("shop_shoes_bought"));

    EXPECT_TRUE(tapRow(kPowerShoes, "Panel/toggleBtn"));
    EXPECT_TRUE(career()._usingItemIDs.empty());
    EXPECT_EQ(text(row, "Panel/toggleBtn/Text"), LM::getText("equip"));
    EXPECT_FALSE(shown(row, "Panel/mask"));
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr) << "equipping saves when the shop goes";
    ItemView::instance()->close();
    // Closing is animated, so the shop is gone only after the hide time; the margin covers the
    // last frames.
    engine.runFor(ItemView::kHideDuration + 0.2f);
    EXPECT_EQ(ItemView::instance(), nullptr);
    EXPECT_FALSE(LeagueSession::instance().needSave());
    SaveLeagueThread::finishAll();
    // Reads the career back from storage, so this proves that the unequipping was written and not
    // just changed in memory.
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::current_league_name());
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->_usingItemIDs.empty());
    EXPECT_EQ(saved->boughtItems.size(), 1u);
    EXPECT_EQ(hubs(), 1u) << "opened from the hub, it returns there";
}

TEST_F(ShopScreenTest, TooFewCoinsOffersTheMoneyTabAndChangesNothing) {
    // One coin short of the 400 price. The 100 gems make sure that only coins are lacking.
    career().coin = 399;
    career().gems = 100;
    open(ItemView::kShoesTab);
    EXPECT_TRUE(tapRow(kPowerShoes, "Panel/buyBtn"));
    driver->frames(2);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_TRUE(career().boughtItems.empty());
    EXPECT_EQ(career().coin, 399);
    // Confirms through the handler. The assertion above must be fatal, because a missing alert
    // would be a null pointer here.
    Alert::instance()->onOk();
    driver->frames(3);
    EXPECT_EQ(ItemView::instance()->tabIndex, ItemView::kMoneyTab);
    EXPECT_FALSE(ItemView::instance()->gemFirst) << "coins were short: coin packs first";
}

TEST_F(ShopScreenTest, ShortGemsForReplaySlotsLeaveForTheGemsWithTheBarShown) {
    career().gems = 3;
    AddReplaySlotsView* offer = AddReplaySlotsView::create();
    ASSERT_NE(offer, nullptr);
    driver->frames(3);
    // Sets the starting point: no bar exists, so the one found at the end was brought by leaving
    // for the gems.
    ASSERT_EQ(TopMainView::instance(), nullptr) << "the replay list had put the bar away";
    offer->add100();
    driver->frames(2);
    ASSERT_NE(Alert::instance(), nullptr);
    Alert::instance()->onOk();
    driver->frames(3);
    ASSERT_NE(ItemView::instance(), nullptr);
    EXPECT_EQ(ItemView::instance()->tabIndex, ItemView::kMoneyTab);
    EXPECT_TRUE(ItemView::instance()->gemFirst);
    EXPECT_TRUE(ItemView::instance()->isBackToReplayView);
    ASSERT_NE(TopMainView::instance(), nullptr);
    EXPECT_FALSE(TopMainView::instance()->hidden());
    EXPECT_EQ(engine.findObjectsOfType<AddReplaySlotsView>().size(), 0u);
    // Neither the slots nor the 3 gems may change, since nothing was bought.
    EXPECT_EQ(career().maxReplays, 5);
    EXPECT_EQ(career().gems, 3);
}

TEST_F(ShopScreenTest, AnOwnedPairThatRanOutIsOnSaleAgain) {
    career().coin = 1000;
    own(kTimedShoes, false);
    // One second past the hour, and before the shop opens, so the rows are built with the pair
    // already expired.
    clockAdvance(3601);
    open(ItemView::kShoesTab);
    GameObject* row = rowOf(kTimedShoes);
    EXPECT_TRUE(shown(row, "Panel/buyBtn"));
    EXPECT_FALSE(shown(row, "Panel/toggleBtn"));
    EXPECT_TRUE(tapRow(kTimedShoes, "Panel/buyBtn"));
    SaveLeagueThread::finishAll();
    // 1000 less 850.
    EXPECT_EQ(career().coin, 150);
    row = rowOf(kTimedShoes);
    EXPECT_FALSE(shown(row, "Panel/toggleBtn")) << "a timed pair in use cannot come off";
    // The purchase starts a full new hour rather than adding to the one that ran out.
    EXPECT_EQ(text(row, "Panel/statusTxt"), LM::getText("leftTime", {"01:00:00"}));
    clockAdvance(1);
    engine.runFor(1.1f);  // the countdown ticks each second
    EXPECT_EQ(text(row, "Panel/statusTxt"), LM::getText("leftTime", {"00:59:59"}));
}

TEST_F(ShopScreenTest, PopupsDescribeTheItemAndBuyThroughTheRow) {
    career().gems = 100;
    open(ItemView::kBoostsTab);
    const auto* agent = dynamic_cast<const BoostVO*>(ItemConfProxy::instance().getItemVOByID(101));
    ASSERT_NE(agent, nullptr);
    // Counts calls of the buy callback, the third argument, through which the popup hands the
    // purchase back to its opener.
    int bought = 0;
    BoostDetailView* popup = BoostDetailView::create(*agent, {}, [&] { ++bought; });
    // The popup grows in; tapping its button before full size could miss.
    ASSERT_TRUE(driver->waitForFullScale("BoostDetailView/Panel"));
    GameObject& root = popup->gameObject();
    EXPECT_TRUE(shown(&root, "Panel/lines/salary"));
    EXPECT_TRUE(shown(&root, "Panel/lines/goal"));
    EXPECT_TRUE(shown(&root, "Panel/lines/energy"));
    EXPECT_FALSE(shown(&root, "Panel/lines/exp"));
    EXPECT_TRUE(shown(&root, "Panel/btns/buyBtn/gems"));
    EXPECT_FALSE(shown(&root, "Panel/btns/closeBtn"));
    EXPECT_TRUE(driver->screenshot("shop_boost_popup"));
    EXPECT_TRUE(driver->tap("BoostDetailView/Panel/btns/buyBtn"));
    EXPECT_EQ(bought, 1);
    // Lets the first popup leave before the next is created.
    engine.runFor(1.0f);

    const auto* coach = dynamic_cast<const BoostVO*>(ItemConfProxy::instance().getItemVOByID(201));
    popup = BoostDetailView::create(*coach, {}, {});
    driver->frames(2);
    EXPECT_EQ(text(&popup->gameObject(), "Panel/lines/exp/Text"),
              LM::getText("expBoosterInfo", {"50"}));
    engine.runFor(1.0f);
    popup->onClose();
    engine.runFor(1.0f);

    own(kPowerShoes, false);
    const auto* shoes = ShoesConfProxy::instance().getItemVOByID(kPowerShoes);
    ShoesDetailView* pair = ShoesDetailView::create(*shoes, {}, {});
    ASSERT_TRUE(driver->waitForFullScale("ShoesDetailView/Panel"));
    // The pair is owned but not worn, so the popup offers closing instead of buying and shows no
    // in-use mask.
    EXPECT_FALSE(shown(&pair->gameObject(), "Panel/btns/buyBtn"));
    EXPECT_TRUE(shown(&pair->gameObject(), "Panel/btns/closeBtn"));
    EXPECT_FALSE(shown(&pair->gameObject(), "Panel/title/mask"));
    EXPECT_TRUE(driver->screenshot("shop_shoes_popup"));
}

// The second tap of a quick double tap on a row lands before the popup covers the list.
TEST_F(ShopScreenTest, ADoubleTapOnARowOpensOnePopup) {
    open(ItemView::kShoesTab);
    ASSERT_TRUE(tapRow(kPowerShoes, ""));
    // The handler is called directly, since a real second tap could be caught by the popup.
    rowOf(kPowerShoes)->getComponent<ItemRender>()->onClickRender();
    driver->frames(2);
    EXPECT_EQ(engine.findObjectsOfType<ShoesDetailView>().size(), 1u);
    ShoesDetailView* popup = engine.findObjectsOfType<ShoesDetailView>().front();
    engine.runFor(1.0f);
    popup->onClose();
    engine.runFor(1.0f);
    // The popup must be fully gone first, so that the next call proves the guard lets go after
    // closing.
    EXPECT_EQ(ItemDetailPopup::instance(), nullptr);
    rowOf(kPowerShoes)->getComponent<ItemRender>()->onClickRender();
    driver->frames(2);
    EXPECT_EQ(engine.findObjectsOfType<ShoesDetailView>().size(), 1u) << "closed, it opens again";

    ItemView::instance()->onSwitchTab(ItemView::kOtherTab);
    engine.runFor(1.0f);
    auto* other = rows().front()->getComponent<OtherItemRender>();
    ASSERT_NE(other, nullptr);
    // These goods open a caption alert instead of a detail popup, so the double tap is checked for
    // them separately.
    other->onClickRender();
    other->onClickRender();
    driver->frames(2);
    EXPECT_EQ(engine.findObjectsOfType<CaptionAlert>().size(), 1u);
}

TEST_F(ShopScreenTest, ThePackOfferListsItsGoodsAndClearsTheBadgeOnce) {
    // Creates the top bar first, so that there is one for the offer to keep hidden.
    ASSERT_NE(TopMainView::create(), nullptr);
    ItemView* shop = open(ItemView::kShoesTab);
    // The flag starts unset and is set by opening the offer, not by buying from it.
    EXPECT_FALSE(Cookie::seeWCPack());
    EXPECT_TRUE(driver->tap("ItemView/bottom/Panel/gift"));
    ASSERT_TRUE(driver->waitForFullScale("PackView/Panel"));
    EXPECT_TRUE(Cookie::seeWCPack());
    shop->showPack();  // the second tap of a double tap
    EXPECT_TRUE(TopMainView::instance()->hidden()) << "the bar stays out under the offer";
    EXPECT_EQ(text(&PackView::instance()->gameObject(), "Panel/content/row0/Text"),
              LM::getText("gems") + " + 250");
    EXPECT_TRUE(driver->expectNoVisibleText("UD-"));
    EXPECT_TRUE(driver->screenshot("shop_pack"));
    EXPECT_TRUE(driver->tap("PackView/Panel/closeBtn"));
    engine.runFor(1.0f);
    EXPECT_EQ(PackView::instance(), nullptr);
}

TEST_F(ShopScreenTest, DuringAMatchOnlyCoinsAndGemsCanBeChosen) {
    ItemView* shop = open(ItemView::kShoesTab);
    shop->setCanOnlyBuyCoinOrGem(true);
    driver->frames(2);
    EXPECT_EQ(shop->tabIndex, ItemView::kMoneyTab);
    // Called directly, so the refusal is checked in the switch itself and not just on the tab
    // button.
    shop->onSwitchTab(ItemView::kShoesTab);
    EXPECT_EQ(shop->tabIndex, ItemView::kMoneyTab);
    EXPECT_TRUE(shown(&shop->gameObject(), "bottom/Panel/mask"));
    // The offer is refused in the same way, besides being masked.
    shop->showPack();
    EXPECT_EQ(PackView::instance(), nullptr);
    EXPECT_TRUE(driver->screenshot("shop_restricted"));
}

TEST_F(ShopScreenTest, ClosingOverThePreMatchScreenOpensNothing) {
    ItemView* shop = open(ItemView::kBoostsTab);
    // Set before closing: with this flag the shop signals its hiding and opens no hub, whereas
    // closing a shop opened from the hub brings one back.
    shop->isBackToConfirmStartMatchView = true;
    int hidden = 0;
    LeagueSession::instance().onItemViewHide.connect([&] { ++hidden; });
    driver->back();
    engine.runFor(ItemView::kHideDuration + 0.2f);
    EXPECT_EQ(ItemView::instance(), nullptr);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(hubs(), 0u);
}

TEST_F(ShopScreenTest, TheMoneyAndBoostCommandsWaitForSlidesAndSwitchAnOpenShop) {
    // Starts the slide period, in which the command refuses with false and creates nothing. Once
    // it has passed, the same call succeeds.
    LeagueSession::instance().slidingUI();
    EXPECT_FALSE(ShowBuyCoinViewCommand().excute(true, true)) << "a screen is sliding in";
    EXPECT_EQ(ItemView::instance(), nullptr);
    engine.runFor(static_cast<float>(LeagueSession::kSlideSeconds) + 0.1f);
    ASSERT_TRUE(ShowBuyCoinViewCommand().excute(true, true));
    ItemView* shop = ItemView::instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabIndex, ItemView::kMoneyTab);
    EXPECT_TRUE(shop->isBackToReplayView);
    engine.runFor(1.0f);
    ASSERT_TRUE(ShowBuyExpViewCommand().excute());
    EXPECT_EQ(ItemView::instance(), shop) << "the open shop switches, no second one opens";
    EXPECT_EQ(shop->tabIndex, ItemView::kBoostsTab);
}

TEST_F(ShopScreenTest, BuyingUnlimitedEnergyWithoutTheServerClockOpensTheGateAndTakesNothing) {
    const int coins = career().coin;
    open(ItemView::kOtherTab);
    // The second row is item 2; the next line confirms that it is the unlimited energy before it
    // is bought.
    auto* row = rows()[1]->getComponent<OtherItemRender>();
    ASSERT_TRUE(row->item()->noEnergyLimit);
    row->onClickBuy();
    driver->frames(2);
    EXPECT_NE(ConnectInternetView::instance(), nullptr);
    // The gate takes the place of any purchase question, so no alert may appear beside it.
    EXPECT_EQ(engine.find("Alert"), nullptr);
    EXPECT_FALSE(career().haveNoLimitEnergyItem);
    EXPECT_EQ(career().coin, coins);
}

TEST_F(ShopScreenTest, AStoreDayOfUnlimitedEnergyCountsDownAndEndsOnTheServerClock) {
    // A server clock set by hand: ready at once and standing still until the test moves it.
    struct ServerAt : ServerClock {
        double now = 1.0e9;
        bool isReady() const override { return true; }
        double nowServerSeconds() const override { return now; }
    } server;
    // Installed before the purchase. It is a local passed by address, so it is uninstalled before
    // the function ends.
    ServerClock::install(&server);
    HandlePurchaseSuccessCommand().excute("com.quorvane.brevantis.inapp.energy_unlimited");
    SaveLeagueThread::finishAll();
    ASSERT_TRUE(career().haveNoLimitEnergyItem);
    open(ItemView::kOtherTab);
    GameObject* row = rows()[1];
    ASSERT_EQ(row->getComponent<OtherItemRender>()->item()->id, 2);
    EXPECT_TRUE(shown(row, "Panel/boughtBtn"));
    // No time has passed on the device clock, so the label names the whole day; a second later it
    // becomes a countdown.
    EXPECT_EQ(text(row, "Panel/boughtBtn/Text"), LM::getText("oneDay"));
    clockAdvance(1);
    engine.runFor(1.1f);  // the badge counts down each second on the device clock
    EXPECT_EQ(text(row, "Panel/boughtBtn/Text"), "23:59:59");
    EXPECT_TRUE(driver->screenshot("shop_unlimited_energy"));

    // The synchronised clock passes the day (the device clock has not): the item ends.
    server.now += 86700.0;
    // Runs the expiry check at once instead of waiting for its turn.
    EnergyControler::tick();
    driver->frames(2);
    EXPECT_FALSE(career().haveNoLimitEnergyItem);
    row = rows()[1];
    EXPECT_FALSE(shown(row, "Panel/boughtBtn"));
    EXPECT_TRUE(shown(row, "Panel/storeTxt")) << "sold in the store again";
    ServerClock::uninstall(&server);
}

}  // namespace
}  // namespace brv::test
