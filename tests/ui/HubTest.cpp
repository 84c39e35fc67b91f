// The career hub and its top bar in the real toolkit (offscreen) on a new career of the shipped
// world: the fixture and player cards read the career, the bar follows coins, gems, energy and
// experience, level steps fill one at a time, buttons leave only once, and the back key asks
// before leaving the career.
#include <QGuiApplication>
#include <algorithm>

#include "OffscreenToolkit.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/career/MailVO.hpp"
#include "data/career/PendingContractVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "platform/QtTestHost.hpp"
#include "platform/app/QtApp.hpp"
#include "platform/app/QtMessages.hpp"
#include "support/ExpectLog.hpp"
#include "support/HeardSounds.hpp"
#include "support/HubCareer.hpp"
#include "ui/league/ExpBar.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MailView.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"
#include "ui/widgets/overlay/QuitAlert.hpp"

namespace brv::test {
namespace {

// Base classes are constructed in the order listed, so OffscreenToolkit is set up before
// QtWindowTest starts, and both are complete before careerFile is built from the inherited engine.
// Destruction runs the other way round, so the career helper goes while the engine still stands.
// Swapping the bases would change this order.
class HubTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // The language is chosen before a test body opens a screen, so the labels on screen and the
    // strings the tests fetch through LM::getText come from the same setting.
    HubTest() : careerFile(engine) { LM::CURRENT_LANG(1); }
    // The controller is reached through a static instance, so it would otherwise carry over into
    // the next test. A destructor body runs before members and bases are destroyed, so it goes
    // while careerFile and the engine still exist.
    ~HubTest() override { EnergyControler::destroy(); }

    // Takes a path from the root object. A missing object records a failure and gives an empty
    // string, while an object without a UiText gives an empty string with no failure of its own.
    std::string text(std::string_view path) const {
        GameObject* object = engine.find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Inactive children are found too, below the open hub.
    static bool shown(std::string_view path) {
        // Paths here start below the hub, unlike those of text(): "Panel/startBtnBig" here is
        // "LeagueMainView/Panel/startBtnBig" there. The result is the object's own active flag,
        // which says nothing about its parents. With no hub open the lookup fails the test as
        // well.
        LeagueMainView* hub = LeagueMainView::instance();
        GameObject* object = hub ? hub->gameObject().find(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeSelf();
    }
    // Needs a moment with no hub open, because create() returns null while one exists. It returns
    // once the opening animation has brought the panel to full scale, so a tap that follows meets
    // the button at its final place.
    LeagueMainView* openHub() {
        LeagueMainView* hub = LeagueMainView::create();
        EXPECT_NE(hub, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("LeagueMainView/Panel"));
        return hub;
    }
    static std::string name(int team) {
        return TeamsConfigProxy::instance().getTeamVOByID(team)->name;
    }

    HubCareer careerFile;
};

TEST_F(HubTest, HubShowsThisWeeksFixtureAndThePlayer) {
    ASSERT_TRUE(careerFile.started());
    LeagueStatusVO& vo = HubCareer::career();
    // Starting from a mode other than LEAGUE makes the check after openHub() meaningful: the hub
    // itself has to set the mode back.
    GameSession::mode = GameMode::ACADEMY;  // back from the coin kick
    openHub();
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    // The expected fixture is worked out from the career's own team, round and league,
    // independently of the hub, and then compared with the labels.
    auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
    ASSERT_TRUE(evo.has_value());
    const std::string info = "LeagueMainView/Panel/nextMatch/info/";
    EXPECT_EQ(text(info + "t1/team1Txt"), name(evo->team1));
    EXPECT_EQ(text(info + "t2/team2Txt"), name(evo->team2));
    // rfind with position 0 can match only at the very start, so this is a "starts with" test. The
    // position after the colon is left open.
    EXPECT_EQ(text(info + "t1/posTxt").rfind(LM::getText("order") + ":", 0), 0u);
    EXPECT_NE(text("LeagueMainView/Panel/timeTxt").find(LM::getText("round_", {"1"})),
              std::string::npos);
    const std::string card = "LeagueMainView/Panel/top/Panel/";
    EXPECT_EQ(text(card + "Name"), "Noor Halvik");
    EXPECT_EQ(text(card + "Level/levelTxt"), std::to_string(ExpUtil::currentLevel()));
    EXPECT_EQ(text(card + "Goals"), LM::getText("goals_", {"0"}));
    EXPECT_NE(text(card + "team/teamTxt").find(name(vo.myTeam)), std::string::npos);
    auto* crest = engine.find(info + "t1/crest")->getComponent<UiImage>();
    // The image source is built from the team id, so a team with id 12 would give "crests/12".
    EXPECT_EQ(crest->source(), "crests/" + std::to_string(evo->team1));

    // The null results are refusals, not failures to build. For the bar, which this test never
    // creates itself, the refusal also shows that one is already standing.
    EXPECT_EQ(LeagueMainView::create(), nullptr);  // one hub at a time
    EXPECT_EQ(TopMainView::create(), nullptr);
    EXPECT_NE(EnergyControler::instance(), nullptr);
}

TEST_F(HubTest, SeasonEndAndRetirementChangeTheBigButton) {
    LeagueStatusVO& vo = HubCareer::career();
    vo.round = 1000;  // past every league season and cup of the year
    // One state of the career after its last match, with the buttons expected for it. A null label
    // means the big button is hidden and its text is not compared.
    struct Case {
        bool signed_;
        bool retired;
        bool bigShown;
        bool transferShown;
        const char* label;
    };
    // With no contract signed the hub offers the transfer button, with one signed it offers the
    // next season, and a retired player gets the big button even without a contract.
    for (const Case& c :
         {Case{false, false, false, true, nullptr}, Case{true, false, true, false, "nextSeason"},
          Case{false, true, true, false, "retired"}}) {
        // Both fields are written on each pass because the career is shared by all the cases. A
        // value left from the row before would change the result.
        vo.nextContract = c.signed_ ? std::make_shared<PendingContractVO>() : nullptr;
        vo.retired = c.retired;
        // The first pass opens the hub and the later ones reuse it, since a second create() would
        // return null. refreshView() then has to redraw a standing hub from the changed career.
        LeagueMainView* hub = LeagueMainView::instance() ? LeagueMainView::instance() : openHub();
        hub->refreshView();
        driver->frames(1);
        EXPECT_FALSE(shown("Panel/nextMatch"));
        EXPECT_EQ(shown("Panel/startBtnBig"), c.bigShown);
        EXPECT_EQ(shown("Panel/transferBtn"), c.transferShown);
        if (c.label) {
            EXPECT_EQ(text("LeagueMainView/Panel/startBtnBig/Text"), LM::getText(c.label));
        }
    }
}

TEST_F(HubTest, NextMatchStoresTheFixtureAndOpensThePreMatchScreen) {
    LeagueStatusVO& vo = HubCareer::career();
    auto mail = std::make_shared<MailVO>();
    vo.mails.push_back(mail);  // unread: the hint comes first, and its cancel goes on
    LeagueMainView* hub = openHub();
    ASSERT_TRUE(hub->fixture().has_value());
    // A copy is kept because the hub is on its way out by the time the stored fixture is compared.
    EncounterVO fixture = *hub->fixture();
    EXPECT_TRUE(driver->tap("LeagueMainView/Panel/startBtnBig"));
    ASSERT_TRUE(driver->waitForFullScale("MailHintView/Panel"));
    // With unread mail the first tap brings up the reminder and nothing else. The hub starts to
    // leave after the reminder has been answered.
    EXPECT_FALSE(hub->leaving());
    EXPECT_TRUE(driver->tap("MailHintView/Panel/btns/cancelBtn"));
    driver->frames(1);
    EXPECT_TRUE(hub->leaving());
    hub->onNextMatch();  // a double tap starts nothing more
    // The wait covers the whole hide animation plus a small margin, so the session is read after
    // the hub has finished leaving.
    engine.runFor(LeagueMainView::kHideDuration + 0.1f);
    const auto& evo = LeagueSession::instance().evo();
    ASSERT_TRUE(evo.has_value());
    EXPECT_EQ(evo->team1, fixture.team1);
    EXPECT_EQ(evo->team2, fixture.team2);
}

TEST_F(HubTest, TopBarFollowsCoinsGemsAndEnergy) {
    auto heard = HeardSounds::listen(engine);
    // Counts the "coin" plays heard since the start of the test, so the figure is a running total:
    // 0 after opening, 1 after the first rise.
    auto coinRings = [&heard] {
        return std::count_if(heard->begin(), heard->end(),
                             [](const HeardSounds::Play& p) { return p.clip == "coin"; });
    };
    openHub();
    TopMainView* bar = TopMainView::instance();
    ASSERT_NE(bar, nullptr);
    const std::string chips = "TopMainView/Panel/";
    EXPECT_EQ(bar->shownCoins(), CoinUtil::coin());
    EXPECT_EQ(coinRings(), 0) << "the first drawing of the balances is silent";

    // With a notice the bar polls in the next frame and counts up to the new balance.
    int before = CoinUtil::coin();
    // Changing the balance and announcing it are separate steps here: the emit below is what makes
    // the bar look at once instead of at its next poll.
    CoinUtil::changeCoin(20, false);
    LeagueSession::instance().onCoinChange.emit();
    driver->frames(2);
    engine.runFor(0.8f);
    driver->frames(1);
    EXPECT_EQ(text(chips + "coinBtn/coinTxt"), std::to_string(before + 20));
    // One ring stands for the whole rise of 20, not one for each step of the count.
    EXPECT_EQ(coinRings(), 1);

    // Without one it notices within 30 frames.
    GemsUtil::changeGems(7, false);
    EnergyControler::costOneEnergy(false);
    // Neither change was announced, so the wait has to span a full polling interval. The two extra
    // frames leave room for the change to be picked up before the count-up is timed.
    driver->frames(TopMainView::kPollFrames + 2);
    engine.runFor(0.8f);
    driver->frames(1);
    EXPECT_EQ(bar->shownGems(), GemsUtil::gems());
    EXPECT_EQ(text(chips + "energyBtn/energyTxt"),
              std::to_string(EnergyControler::currentEnergy()) + "/6");

    // A fall is drawn too, and the figure lands exactly on the balance.
    CoinUtil::changeCoin(-5, false);
    LeagueSession::instance().onCoinChange.emit();
    driver->frames(2);
    engine.runFor(0.8f);
    EXPECT_EQ(bar->shownCoins(), CoinUtil::coin());
}

TEST_F(HubTest, TopBarSitsOutTheKickSceneAndComesBackWithFreshGems) {
    // Both scenes build nothing, so the bar found after a load is one that survived it.
    engine.defineScene("KickScene", [](Engine&) {});
    engine.defineScene("LeagueScene", [](Engine&) {});
    openHub();
    TopMainView* bar = TopMainView::instance();
    engine.loadScene("KickScene");
    driver->frames(2);
    // The same pointer proves that the bar was hidden and kept, not destroyed and built again.
    ASSERT_EQ(TopMainView::instance(), bar);  // kept across the load
    EXPECT_FALSE(bar->gameObject().activeSelf());
    // The purse changes while the bar is inactive and nothing is announced, so the bar has to
    // catch up by itself once it is active again.
    GemsUtil::changeGems(4, false);
    engine.loadScene("LeagueScene");
    driver->frames(2);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    engine.runFor(0.7f);
    EXPECT_EQ(bar->shownGems(), GemsUtil::gems());
}

TEST_F(HubTest, TopBarGoesWithTheCareerAtTheNextSceneLoad) {
    openHub();
    ASSERT_NE(TopMainView::instance(), nullptr);
    engine.defineScene("StartScene", [](Engine&) {});
    // The career is dropped before the load, and that is the difference from the test above, where
    // the bar outlives its scene changes because a career is still open.
    CookieForLeague::clearCurrentLeagueData();
    engine.loadScene("StartScene");
    driver->frames(2);
    EXPECT_EQ(TopMainView::instance(), nullptr);
}

TEST_F(HubTest, ExperienceFillsOneLevelAtATime) {
    openHub();
    ExpBar* bar = TopMainView::instance()->expBar();
    ASSERT_NE(bar, nullptr);
    std::vector<int> ups;
    int done = 0;
    // 150 is level 2 with 50 of its 112; 350 more rise through 3 to level 4.
    bar->setValue(
        150, 350, [&](int lv) { ups.push_back(lv); }, [&](int lv) { done = lv; });
    // Read before the engine runs: level and range already describe the starting value, not the
    // target.
    EXPECT_EQ(bar->level(), 2);
    EXPECT_EQ(bar->range(), 112);
    engine.runFor(6.0f);
    EXPECT_EQ(ups, (std::vector<int>{3, 4}));
    EXPECT_EQ(done, 4);
    // currentValue() counts from the start of the current level. Adding the experience at which
    // level 4 begins gives the total, 150 + 350 = 500.
    EXPECT_EQ(ExpUtil::getExp(4) + static_cast<int>(bar->currentValue()), 500);
    driver->frames(1);
    EXPECT_EQ(text("TopMainView/Panel/expBar/lvTxt"), "4");

    // The career's total is followed from what is shown.
    ExpUtil::addExp(1000, false);
    LeagueSession::instance().onExpChange.emit();
    driver->frames(2);
    engine.runFor(8.0f);
    EXPECT_EQ(bar->level(), ExpUtil::getLevel(HubCareer::career().exp));
}

TEST_F(HubTest, ExpBarRefusesANewValueBeforeItsFirst) {
    GameObject* object = engine.createObject("bar");
    auto* bar = object->addComponent<ExpBar>();
    // The capture has to exist before the call, since it is what collects the one error expected.
    // The bar stays at level 0, untouched by the refused value.
    LogCapture log;
    bar->setNewValue(500);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "call setValue firstly");
    EXPECT_EQ(bar->level(), 0);
}

TEST_F(HubTest, AButtonLeavesOnceAndOpensItsScreenOnce) {
    openHub();
    EXPECT_TRUE(driver->tap("LeagueMainView/Panel/btns/mailBtn"));
    driver->frames(1);
    // The hub still stands while its hide animation runs, which is why its handlers can be called
    // directly below.
    LeagueMainView* leaving = LeagueMainView::instance();
    ASSERT_NE(leaving, nullptr);
    EXPECT_TRUE(leaving->leaving());
    leaving->onLeaderBoard();  // a second tap while leaving is ignored
    leaving->onSchedule();
    leaving->onQuit();
    // onQuit() normally opens this dialog, so its absence shows that the call was ignored.
    EXPECT_TRUE(engine.findObjectsOfType<QuitAlert>().empty());
    engine.runFor(LeagueMainView::kHideDuration + 0.3f);
    driver->frames(2);
    EXPECT_TRUE(engine.findObjectsOfType<LeagueMainView>().empty());
    EXPECT_EQ(engine.findObjectsOfType<MailView>().size(), 1u);
}

TEST_F(HubTest, BackKeyAsksToQuitAndOkLeavesTheCareer) {
    openHub();
    driver->back();
    ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
    EXPECT_EQ(text("QuitAlert/Panel/Text"), LM::getText("quitConfirmAlert"));
    driver->back();  // the dialog takes the key: it closes, the hub stays
    driver->frames(30);
    EXPECT_TRUE(engine.findObjectsOfType<QuitAlert>().empty());
    ASSERT_NE(LeagueMainView::instance(), nullptr);

    // The quit handler leads to the same dialog as the back key, and it opens again after having
    // been dismissed once.
    LeagueMainView::instance()->onQuit();
    ASSERT_TRUE(driver->waitForFullScale("QuitAlert/Panel"));
    EXPECT_TRUE(driver->tap("QuitAlert/Panel/btns/okBtn"));
    driver->frames(2);
    // Confirming drops the career and its energy controller within two frames, before another
    // screen has taken over.
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(EnergyControler::instance(), nullptr);
    // Until the title replaces them, the screens still standing take no taps: their shops
    // and tables would ask for the career that has gone.
    ASSERT_NE(BlockCanvas::instance(), nullptr);
    EXPECT_TRUE(BlockCanvas::instance()->blocking());
}

}  // namespace
}  // namespace brv::test
