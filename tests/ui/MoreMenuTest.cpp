// The more menu, the retirement summary and the two one-time hints in the real toolkit
// (offscreen) on a new career of the shipped world: every entry leads where it should (or
// back to the menu while its screen is still to come), events wait for level 10, the
// achievements sign-in is asked for once however often it is tapped, a retired career shows
// its summary instead of a match and counts only finished seasons, and the hints go for good.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "ScreenLookup.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchObject.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/ReportedAchievements.hpp"
#include "ui/kit/CustomTeamView.hpp"
#include "ui/league/CanSeeTeamInfoHint.hpp"
#include "ui/league/CareerExit.hpp"
#include "ui/league/ContractDetailView.hpp"
#include "ui/league/CupHint.hpp"
#include "ui/league/LeagueHistoryView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MoreView.hpp"
#include "ui/league/RetireView.hpp"
#include "ui/league/SkillView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

constexpr const char* kEntries = "MoreView/Panel/btns/";
constexpr const char* kHint = "ui/controls/PulseHint";

class MoreMenuTest : private OffscreenToolkit, public QtWindowTest {
protected:
    MoreMenuTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        QuickSimulateMatchUtil::initRandom();  // as the title screen does
    }
    ~MoreMenuTest() override { EnergyControler::destroy(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    std::string text(std::string_view path) const { return textAt(engine, path); }
    MoreView* openMenu() {
        MoreView* menu = MoreView::create();
        EXPECT_NE(menu, nullptr);
        EXPECT_TRUE(driver->waitFor("MoreView/Panel"));
        engine.runFor(1.0f);
        driver->frames(2);
        return menu;
    }
    bool tapEntry(std::string_view entry) {
        return driver->tap(std::string(kEntries) + std::string(entry) + "/Panel");
    }
    // The menu has gone and the next screen had its time to open.
    void afterLeaving() {
        engine.runFor(MoreView::kHideDuration + 0.2f);
        driver->frames(2);
    }
    std::vector<MoreView*> menus() const { return engine.findObjectsOfType<MoreView>(); }

    HubCareer careerFile;
};

TEST_F(MoreMenuTest, EntriesLeadToTheirScreensOrBackToTheMenu) {
    struct Case {
        const char* entry;
        std::function<bool()> opened;  // the screen this entry leads to is open
    };
    const Case cases[] = {
        {"skillBtn", [] { return SkillView::instance() && SkillView::instance()->backToMoreView; }},
        {"kitBtn", [this] { return !engine.findObjectsOfType<CustomTeamView>().empty(); }},
        // The history goes without the top bar; without the server's time the events give way
        // to the no-internet gate.
        {"statsBtn",
         [this] {
             return !engine.findObjectsOfType<LeagueHistoryView>().empty() &&
                    !TopMainView::instance() && menus().empty();
         }},
        {"eventBtn", [this] { return engine.find("ConnectInternetView") && menus().empty(); }},
        {"back", [] { return LeagueMainView::instance() != nullptr; }},
    };
    career().exp = ExpUtil::getExp(MoreView::kEventLevel);
    for (const Case& c : cases) {
        for (GameObject* root : {engine.find("SKillView"), engine.find("CustomTeamView"),
                                 engine.find("LeagueMainView"), engine.find("LeagueHistoryView"),
                                 engine.find("ConnectInternetView")})
            if (root) engine.destroy(root);
        driver->frames(2);
        MoreView* menu = openMenu();
        EXPECT_EQ(text(std::string(kEntries) + "gplayBtn/Panel/Text"), LM::getText("gplay"));
        if (std::string(c.entry) == "back")
            ASSERT_TRUE(driver->tap("MoreView/backBtn"));
        else
            ASSERT_TRUE(tapEntry(c.entry)) << c.entry;
        driver->frames(1);
        if (std::string(c.entry) != "kitBtn") {
            EXPECT_TRUE(menu->leaving()) << c.entry;
            menu->onBack();  // a second way out while leaving does nothing
        }
        afterLeaving();
        EXPECT_TRUE(c.opened()) << c.entry;
        EXPECT_LE(menus().size(), 1u) << c.entry;
        for (MoreView* m : menus()) engine.destroy(&m->gameObject());
    }
}

TEST_F(MoreMenuTest, EventsOpenOnlyFromLevelTen) {
    career().exp = ExpUtil::getExp(MoreView::kEventLevel - 1);
    ASSERT_EQ(ExpUtil::currentLevel(), 9);
    MoreView* menu = openMenu();
    ASSERT_TRUE(tapEntry("eventBtn"));
    driver->frames(2);
    auto hints = engine.findObjectsOfType<GameHint>();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->desc, LM::getText("eventLevelNeed", {"10"}));
    EXPECT_EQ(hints[0]->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(menu->leaving());

    career().exp = ExpUtil::getExp(MoreView::kEventLevel);
    ASSERT_TRUE(tapEntry("eventBtn"));
    driver->frames(1);
    EXPECT_TRUE(menu->leaving());
}

TEST_F(MoreMenuTest, TwoTapsBeforeSigningInGiveOneSuccessToast) {
    ReportedAchievements& platform = ReportedAchievements::install(false);
    platform.answersSignIn = false;  // the test says when the sign-in succeeds
    GPlayService* services = GPlayService::instance();
    openMenu();
    ASSERT_TRUE(tapEntry("gplayBtn"));
    driver->frames(1);
    ASSERT_TRUE(tapEntry("gplayBtn"));
    driver->frames(1);
    services->OnConnectSuccessHandler.emit();
    services->OnConnectSuccessHandler.emit();  // a later sign-in is no longer the menu's business
    driver->frames(2);
    auto hints = engine.findObjectsOfType<GameHint>();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->desc, LM::getText("connectGPSuccess"));
    EXPECT_EQ(hints[0]->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(MoreMenuTest, TheContractCardOpensOverTheMenuAndHandsItBack) {
    MoreView* menu = openMenu();
    ASSERT_TRUE(tapEntry("contractBtn"));
    driver->frames(2);
    auto cards = engine.findObjectsOfType<ContractDetailView>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->type(), ContractDetailView::SIGLE_CONTRACT);
    EXPECT_TRUE(cards[0]->pvo.isCurrentSeaonContract);
    EXPECT_FALSE(menu->gameObject().activeSelf()) << "the menu steps aside for the card";
    ASSERT_NE(TopMainView::instance(), nullptr);
    EXPECT_TRUE(TopMainView::instance()->hidden()) << "and so does the top bar";
    driver->back();  // the key belongs to the card now: the menu stays
    driver->frames(2);
    EXPECT_FALSE(menu->leaving());
    cards[0]->onClose();
    engine.runFor(cards[0]->hideDuration + MoreView::kContractFade + 0.2f);
    driver->frames(2);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(menu->gameObject().getComponent<UiElement>()->alpha(), 1.0f);
    EXPECT_FALSE(TopMainView::instance()->hidden());
}

TEST_F(MoreMenuTest, TheTitlePageEntryLeavesTheCareer) {
    openMenu();
    ASSERT_TRUE(tapEntry("mainMenuBtn"));
    driver->frames(2);
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(EnergyControler::instance(), nullptr);
    ASSERT_NE(BlockCanvas::instance(), nullptr);
    EXPECT_TRUE(BlockCanvas::instance()->blocking()) << "the bar's shops take no taps now";
}

TEST_F(MoreMenuTest, LeavingTheCareerEndsAMatchStillBeingPlayed) {
    // A match object outlives scene loads, so one left running would start the kick scene of
    // a career that is gone.
    Handle<GameObject> match(createMatchObject());
    openMenu();
    ASSERT_TRUE(tapEntry("mainMenuBtn"));
    driver->frames(2);
    EXPECT_FALSE(match) << "the match went with the career";
    EXPECT_TRUE(engine.findObjectsOfType<MatchSimulator>(true).empty());
}

TEST_F(MoreMenuTest, LeavingTheCareerClosesTheReplayListLeftBehindAShop) {
    // The list outlives scene loads; kept, it would come back over the title and hand back
    // to the hub of the gone career when closed.
    test::LogCapture log;  // this world has no title scene to load
    ASSERT_NE(ReplayView::create(false), nullptr);
    driver->frames(2);
    CareerExit::quit();
    driver->frames(2);
    EXPECT_EQ(ReplayView::instance(), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<ReplayView>(true).empty());
}

TEST_F(MoreMenuTest, TheBackKeyClosesNoScreenWhileTheCareerIsLeft) {
    test::LogCapture log;  // and this world has no title scene to load
    MoreView* menu = openMenu();
    ItemView* shop = ItemView::create(0, false, false);  // opened from the top bar over the menu
    ASSERT_NE(shop, nullptr);
    engine.runFor(1.0f);
    driver->frames(2);
    menu->onMainMenu();
    driver->back();  // closing the shop would reopen the hub of a career that is gone
    driver->frames(2);
    engine.runFor(ItemView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
    EXPECT_FALSE(log.hasError("career"));
}

TEST_F(MoreMenuTest, AShopClosingAsTheCareerIsLeftOpensNoHub) {
    test::LogCapture log;
    MoreView* menu = openMenu();
    ItemView* shop = ItemView::create(0, false, false);
    ASSERT_NE(shop, nullptr);
    engine.runFor(1.0f);
    driver->frames(2);
    shop->close();       // on its way out it hands back to the hub...
    menu->onMainMenu();  // ...of the career left while it goes
    engine.runFor(ItemView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
    EXPECT_FALSE(log.hasError("career"));
}

TEST_F(MoreMenuTest, AHubButtonTappedAsTheCareerIsLeftOpensNothing) {
    // The hub opens its next screen once it has gone; the menu left the career meanwhile.
    test::LogCapture log;
    LeagueMainView* hub = LeagueMainView::create();
    ASSERT_NE(hub, nullptr);
    engine.runFor(1.0f);
    driver->frames(2);
    hub->onSkills();
    CareerExit::quit();
    engine.runFor(LeagueMainView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_EQ(SkillView::instance(), nullptr);
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
    EXPECT_FALSE(log.hasError("career"));
}

TEST_F(MoreMenuTest, AScreenClosingAsTheCareerIsLeftOpensNeitherMenuNorHub) {
    // The skills overview hands back to the menu, or else reloads the career's scene.
    test::LogCapture log;
    SkillView* skills = SkillView::create(true);
    ASSERT_NE(skills, nullptr);
    engine.runFor(1.0f);
    driver->frames(2);
    skills->close();
    CareerExit::quit();
    engine.runFor(SkillView::kHideDuration + 0.2f);
    driver->frames(2);
    EXPECT_TRUE(menus().empty());
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_NE(engine.activeScene(), "LeagueScene") << "the career's scene is not loaded again";
}

TEST_F(MoreMenuTest, ThePartnerPageOpensInTheBrowser) {
    MoreView* menu = openMenu();
    menu->visitPolish();
    EXPECT_EQ(static_cast<FixedPlatformServices&>(engine.platform()).lastOpenedUrl(),
              MoreView::kPolishPage);
    EXPECT_FALSE(shownAt(engine, "MoreView/Panel/btns/polishBtn")) << "not a Polish device";
    engine.settings().setString(MoreView::kPolishPageSetting, "https://partner.example/pl");
    menu->visitPolish();
    EXPECT_EQ(static_cast<FixedPlatformServices&>(engine.platform()).lastOpenedUrl(),
              "https://partner.example/pl");
}

// Seasons of the slot's history: one a title and a golden boot, one neither.
void storeTwoSeasons(const LeagueStatusVO& vo) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex);
    ASSERT_NE(league, nullptr);
    std::vector<HistroyVO> seasons(2);
    for (int s = 0; s < 2; ++s) {
        HistroyVO& h = seasons[static_cast<size_t>(s)];
        h.leagueIndex = vo.myLeagueIndex;
        h.team = vo.myTeam;
        h.season = s + 1;
        h.teamOrder = s == 0 ? 1 : 4;
        h.scorerOrder = s == 0 ? 1 : 3;
        for (int r = 0; r < league->totalRounds; ++r) {
            RoundRecords rec;
            rec.playerGoals = s == 0 ? 2 : 1;
            rec.assist = s == 0 ? 1 : 0;
            h.roundRecords.push_back(rec);
        }
    }
    CookieForHistory::setHistory(vo.saveSlotID, seasons);
}

TEST_F(MoreMenuTest, RetirementShowsItsSummaryInsteadOfAMatchAndCountsFinishedSeasons) {
    LeagueStatusVO& vo = career();
    ASSERT_NO_FATAL_FAILURE(storeTwoSeasons(vo));
    int rounds = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex)->totalRounds;
    RoundRecords running;
    running.playerGoals = 7;
    vo.records.push_back(running);
    // The running season counts while the career goes on...
    EXPECT_EQ(RetireView::summary(), LM::getText("retire_1", {"1", std::to_string(3 * rounds + 7),
                                                              std::to_string(rounds), "1"}));
    // ...and no longer once the player has retired; titles, goals, assists, golden boots.
    vo.retired = true;
    const std::string summary =
        LM::getText("retire_1", {"1", std::to_string(3 * rounds), std::to_string(rounds), "1"});
    EXPECT_EQ(RetireView::summary(), summary);

    LeagueMainView* hub = LeagueMainView::create();
    ASSERT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
    EXPECT_EQ(text("LeagueMainView/Panel/startBtnBig/Text"), LM::getText("retired"));
    EXPECT_FALSE(shownAt(engine, "LeagueMainView/Panel/nextMatch"));
    ASSERT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig"));
    ASSERT_TRUE(driver->waitForFullScale("RetireView/Panel"));
    EXPECT_EQ(text("RetireView/Panel/Text"), summary);
    EXPECT_FALSE(hub->leaving()) << "no match for a retired player";
    EXPECT_FALSE(LeagueSession::instance().evo().has_value());
    hub->onNextMatch();
    EXPECT_EQ(engine.findObjectsOfType<RetireView>().size(), 1u);
    driver->back();  // closes the summary and asks nothing more
    engine.runFor(1.2f);
    driver->frames(2);
    EXPECT_EQ(engine.find("RetireView"), nullptr);
    EXPECT_EQ(engine.find("QuitAlert"), nullptr);
    // What it keeps: the slot's seasons and the career itself.
    EXPECT_EQ(CookieForHistory::getHistory(vo.saveSlotID)->size(), 2u);
    EXPECT_NE(CookieForLeague::currentLeagueData(), nullptr);
}

TEST_F(MoreMenuTest, TheTeamInfoHintShowsFromWeekEightUntilTappedOnce) {
    struct Case {
        int week;
        bool shown;
    };
    for (Case c : {Case{1, false}, Case{7, false}, Case{8, true}, Case{20, true}}) {
        career().round = c.week;
        GameObject* hint = UiElement::instantiate(kHint);
        hint->addComponent<CanSeeTeamInfoHint>();
        driver->frames(2);
        EXPECT_EQ(hint->activeSelf(), c.shown) << c.week;
        engine.destroy(hint);
    }
    GameObject* hint = UiElement::instantiate(kHint);
    auto* tip = hint->addComponent<CanSeeTeamInfoHint>();
    driver->frames(2);
    tip->onClick();
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(Cookie::teamInfoHint());
    engine.destroy(hint);
    GameObject* again = UiElement::instantiate(kHint);
    again->addComponent<CanSeeTeamInfoHint>();
    driver->frames(2);
    EXPECT_FALSE(again->activeSelf()) << "never again";
}

TEST_F(MoreMenuTest, TheCupHintStopsWithinASecondOfTheFirstSwitchToTheCups) {
    GameObject* object = UiElement::instantiate(kHint);
    auto* hint = object->addComponent<CupHint>();
    engine.runFor(2.5f);
    EXPECT_TRUE(hint->pulsing());
    Cookie::setCupHint(true);
    engine.runFor(CupHint::kCheckInterval + 0.05f);
    EXPECT_FALSE(hint->pulsing());
    EXPECT_EQ(object->getComponent<UiElement>()->get("running"), UiValue(false));

    auto* later = UiElement::instantiate(kHint)->addComponent<CupHint>();
    driver->frames(2);
    EXPECT_FALSE(later->pulsing()) << "stopped at once once the flag is set";
}

}  // namespace
}  // namespace brv::test
