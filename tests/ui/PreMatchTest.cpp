// The pre-match screen in the real toolkit (offscreen) on a new career of the shipped world:
// what it shows, a kick-off that spends one point and opens one screen however often it is
// tapped, the refill popup at 0 energy, an event's gem price, the boosts and shoes taken into
// the match, and the back key while the screen is still zooming in.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/items/BoostConfProxy.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/money/GemsUtil.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "ui/energy/AddEnergyView.hpp"
#include "ui/kit/LeagueKitsView.hpp"
#include "ui/league/CareerExit.hpp"
#include "ui/league/ConfirmNextMatchView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/StartMatchItemRender.hpp"
#include "ui/widgets/list/SimpleVList.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv::test {
namespace {

// For driver->tap, which is given the path from the root; part() and the helpers built on it take
// paths below Panel instead.
constexpr const char* kView = "ConfirmNextMatchView/Panel/";
constexpr int kSuperPowerShoe = 17;
constexpr int kPowerShoe = 1;
constexpr int kExpBoost = 200;

class PreMatchTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // The kit numbers are static and would carry over from the test before. At 0 they count as not
    // yet decided, so a positive number later shows that this screen chose them.
    PreMatchTest() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        LeagueClothesSession::myKit = 0;
        LeagueClothesSession::enemeyKit = 0;
    }
    // Runs before careerFile and the bases are destroyed, so pending saves end while the career is
    // still there. The energy controller is taken down as well, so the next test does not start
    // with this one's.
    ~PreMatchTest() override {
        SaveLeagueThread::finishAll();
        EnergyControler::destroy();
    }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    // Our club's match in the career's current round. It is returned by value, so a test can turn
    // it into an event match without changing the career's fixture. The result is dereferenced
    // unchecked: the career must have a match this round.
    static EncounterVO fixture() {
        LeagueStatusVO& vo = career();
        return *AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
    }
    // The match goes into the session before the screen is created, because the screen takes it
    // from there. The default argument is evaluated at each call, so it follows the career's round
    // at that time. Returning only at full scale keeps later taps clear of the zoom.
    ConfirmNextMatchView* open(int costGems = 0, std::optional<EncounterVO> evo = fixture()) {
        LeagueSession::instance().setEvo(std::move(evo));
        ConfirmNextMatchView* view = ConfirmNextMatchView::create(costGems);
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(driver->waitForFullScale("ConfirmNextMatchView/Panel"));
        driver->frames(2);  // the kits draw a frame after the screen starts
        return view;
    }
    // Inactive parts are found too, below the open screen.
    static GameObject* part(std::string_view path) {
        // A missing screen or part is recorded as a failure with its path and gives null. The
        // helpers below turn that null into an empty string or false, so the test goes on to its
        // other checks instead of crashing.
        ConfirmNextMatchView* view = ConfirmNextMatchView::instance();
        GameObject* object = view ? view->gameObject().find("Panel/" + std::string(path)) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    static std::string text(std::string_view path) {
        GameObject* object = part(path);
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    static std::string picture(std::string_view path) {
        GameObject* object = part(path);
        auto* image = object ? object->getComponent<UiImage>() : nullptr;
        return image ? image->source() : std::string();
    }
    // Asks for the whole hierarchy, so a part that is itself active under an inactive parent
    // counts as not shown.
    static bool shown(std::string_view path) {
        GameObject* object = part(path);
        return object && object->activeInHierarchy();
    }
    // The screens left once the pre-match screen has gone and its next screen is due.
    size_t hubs() const { return engine.findObjectsOfType<LeagueMainView>().size(); }
    // The item is added to the career before it is put in use. An open screen shows the change
    // only after a refresh, so most tests equip before open().
    static void equip(int itemID) {
        career().addItem(itemID);
        career().addUsingItem(itemID);
    }

    HubCareer careerFile;
};

TEST_F(PreMatchTest, ShowsBothClubsTheRoundAndTheKitsTheyWillWear) {
    EncounterVO evo = fixture();
    open();
    auto name = [](int team) { return TeamsConfigProxy::instance().getTeamVOByID(team)->name; };
    EXPECT_EQ(text("match/t1/team1Txt"), name(evo.team1));
    EXPECT_EQ(text("match/t2/team2Txt"), name(evo.team2));
    EXPECT_EQ(picture("match/t2/crest"), "crests/" + std::to_string(evo.team2));
    EXPECT_EQ(text("titleTxt"), evo.getName(career().round));
    // A league match has no first leg, so the aggregate score stays hidden.
    EXPECT_FALSE(shown("match/agg"));
    EXPECT_TRUE(shown("bottom/startBtn/energy"));

    // The kits are decided on the first drawing and each stands on its own side.
    ASSERT_GT(LeagueClothesSession::myKit, 0);
    // team1 stands on the left. When our club is team2, our kit has to be the right one, so the
    // expected numbers swap with home and away.
    bool home = evo.team1 == career().myTeam;
    int left = home ? LeagueClothesSession::myKit : LeagueClothesSession::enemeyKit;
    int right = home ? LeagueClothesSession::enemeyKit : LeagueClothesSession::myKit;
    EXPECT_EQ(picture("match/kits/k1"), "kits/" + std::to_string(left));
    EXPECT_EQ(picture("match/kits/k2"), "kits/" + std::to_string(right));
    EXPECT_NE(left, right);
    EXPECT_EQ(ConfirmNextMatchView::create(0), nullptr);  // one at a time
    EXPECT_TRUE(driver->screenshot("prematch"));
}

TEST_F(PreMatchTest, ThisWeeksFixtureOfTwoNationalTeamsShowsTheirFlags) {
    open();
    auto* kits = part("match/kits")->getComponent<LeagueKitsView>();
    ASSERT_NE(kits, nullptr);
    // Only nations that have a team in the table qualify, and the check needs two of them for a
    // match.
    std::vector<const NationVO*> nations;
    for (const NationVO& nation : NationConfProxy::instance().getNationList())
        if (TeamsConfigProxy::instance().getNationalTeam(nation.id) > 0) nations.push_back(&nation);
    ASSERT_GE(nations.size(), 2u);
    EncounterVO tie{.team1 = TeamsConfigProxy::instance().getNationalTeam(nations[0]->id),
                    .team2 = TeamsConfigProxy::instance().getNationalTeam(nations[1]->id),
                    .cupID = 1};
    // With the flag off the view draws the match it is handed as an ordinary fixture, here with
    // flags. With it on, the same two teams are drawn in kits, as below.
    kits->useLeagueSessionVO = false;
    kits->refreshView(tie);
    EXPECT_EQ(picture("match/kits/k1"), nations[0]->icon());
    EXPECT_EQ(picture("match/kits/k2"), nations[1]->icon());

    // The match about to be played shows kits, national or not.
    kits->useLeagueSessionVO = true;
    kits->refreshView(tie);
    EXPECT_EQ(picture("match/kits/k1").rfind("kits/", 0), 0u);
}

TEST_F(PreMatchTest, ADoubleTapOnKickOffSpendsOnePointAndLeavesOnce) {
    career().energy = 5;
    career().energyBeginTime = GMTTimer::nowLocalSeconds();  // no refill due meanwhile
    equip(kExpBoost);
    ConfirmNextMatchView* view = open();
    // Three actions follow one another: the tap starts the match, then a second confirmation and a
    // cancel arrive while the screen is hiding. Energy goes from 5 to 4, not 3.
    EXPECT_TRUE(driver->tap(std::string(kView) + "bottom/startBtn"));
    driver->frames(1);
    view->confirmStartNextMatch();
    view->onCancel();
    EXPECT_TRUE(view->hiding());
    EXPECT_EQ(career().energy, 4);
    // The boost in use is handed to the session at kick-off, where the match can find it.
    EXPECT_EQ(LeagueSession::instance().expBoost.id, kExpBoost);

    // One match screen opens, for the fixture shown.
    engine.runFor(ConfirmNextMatchView::kToMatchDelay + 0.3f);
    driver->frames(2);
    EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<MatchSimulateView>().size(), 1u);
    ASSERT_NE(MatchSimulateView::instance(), nullptr);
    EXPECT_EQ(MatchSimulateView::instance()->evo.team1, fixture().team1);
    EXPECT_EQ(hubs(), 0u);
    EXPECT_EQ(career().energy, 4);
}

TEST_F(PreMatchTest, AKickOffAsTheCareerIsLeftStartsNoMatch) {
    // The match would outlive the scene loads and come back with the next career scene.
    LogCapture log;
    ConfirmNextMatchView* view = open();
    // The career is left inside the delay between the kick-off and the opening of the match, the
    // only time when a start is still pending. Running past the delay shows that it was dropped.
    view->confirmStartNextMatch();
    CareerExit::quit();
    engine.runFor(ConfirmNextMatchView::kToMatchDelay + 0.3f);
    driver->frames(2);
    EXPECT_EQ(MatchSimulator::instance(), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<MatchSimulateView>(true).empty());
    EXPECT_EQ(hubs(), 0u);
    // The streamed front() is evaluated only when the check fails, so an empty list is never read.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(PreMatchTest, NoEnergyAsksForARefillAndTheUnlimitedItemPlaysOn) {
    career().energy = 0;
    career().energyBeginTime = GMTTimer::nowLocalSeconds();  // no refill due meanwhile
    ConfirmNextMatchView* view = open();
    EXPECT_TRUE(driver->tap(std::string(kView) + "bottom/startBtn"));
    // The tap has asked for the refill already; this second confirmation must not put another
    // popup on top.
    view->confirmStartNextMatch();
    driver->frames(2);
    EXPECT_NE(AddEnergyView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<AddEnergyView>().size(), 1u);
    EXPECT_FALSE(view->hiding());
    // The popup is at full scale before the key is pressed, so this closes it from rest; the key
    // during a zoom has its own test.
    ASSERT_TRUE(driver->waitForFullScale("AddEnergyView/Panel"));
    driver->back();  // closes the popup only
    driver->frames(2);
    EXPECT_FALSE(view->hiding());
    engine.runFor(1.0f);
    driver->frames(2);
    EXPECT_EQ(AddEnergyView::instance(), nullptr);

    driver->back();  // the key still works for the screen once the popup is gone
    EXPECT_TRUE(view->hiding());
    engine.runFor(ConfirmNextMatchView::kBackDelay + 0.3f);
    driver->frames(2);
    EXPECT_EQ(hubs(), 1u);
    // The hub that the back key brought up is switched off, so the second half begins with the
    // pre-match screen alone.
    LeagueMainView::instance()->gameObject().setActive(false);

    // The former screen is gone by now, so the pointer has to be taken anew.
    view = open();
    // Set after the screen was drawn, so refreshView() is needed to hide the energy price. The
    // kick-off then goes through at 0 energy and leaves it at 0.
    career().haveNoLimitEnergyItem = true;
    view->refreshView();
    driver->frames(1);
    EXPECT_FALSE(shown("bottom/startBtn/energy"));
    view->confirmStartNextMatch();
    EXPECT_TRUE(view->hiding());
    EXPECT_EQ(career().energy, 0);
    EXPECT_EQ(AddEnergyView::instance(), nullptr);
}

TEST_F(PreMatchTest, TheBackKeyWhileZoomingInLeavesOnceForTheHub) {
    // Created directly, because open() would wait until the zoom is over.
    LeagueSession::instance().setEvo(fixture());
    ConfirmNextMatchView* view = ConfirmNextMatchView::create(0);
    ASSERT_NE(view, nullptr);
    driver->frames(3);  // drawn, still zooming in
    driver->back();
    // Two presses without a frame between them must still bring back one hub, not two.
    driver->back();
    EXPECT_TRUE(view->hiding());
    engine.runFor(ConfirmNextMatchView::kBackDelay + 0.3f);
    driver->frames(2);
    EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr);
    EXPECT_EQ(hubs(), 1u);
    EXPECT_EQ(career().energy, 6);  // nothing spent
}

TEST_F(PreMatchTest, AnEventMatchPaysItsGemsOnceAndGreysWhatDoesNotActThere) {
    EncounterVO evo = fixture();
    // The event makes this an event match: its name replaces the round in the title, and the price
    // is paid in gems. The career's own fixture is untouched, as evo is a copy.
    evo.eventVO = std::make_shared<EventVO>(EventVO{.name = "Harbour Night Cup"});
    evo.myEventTeam = career().myTeam;
    equip(kSuperPowerShoe);
    equip(kPowerShoe);
    equip(kExpBoost);

    // One gem short of the price of 5, so the kick-off is refused, the screen stays and the 4 gems
    // remain.
    career().gems = 4;
    ConfirmNextMatchView* view = open(5, evo);
    EXPECT_EQ(text("titleTxt"), "Harbour Night Cup");
    view->confirmStartNextMatch();
    EXPECT_FALSE(view->hiding());
    EXPECT_EQ(career().gems, 4);

    auto rows = engine.findObjectsOfType<StartMatchItemRender>();
    ASSERT_GE(rows.size(), 2u);
    for (StartMatchItemRender* row : rows) {
        // The free slot has a row without an item and is passed over. Of the two pairs in use,
        // only kPowerShoe is available in an event.
        if (!row->item()) continue;
        EXPECT_EQ(row->avialible(), row->item()->id == kPowerShoe) << row->item()->id;
    }
    auto grey = [&](std::string_view path) {
        return part(path)->getComponent<UiElement>()->get("color");
    };
    // The coach slot holds kExpBoost and the agent slot holds nothing, yet both icons have the
    // same colour: a boost that does not act here is drawn like an empty slot.
    EXPECT_EQ(grey("boosts/coachRender/icon"), grey("boosts/agentRender/icon"));
    EXPECT_TRUE(driver->screenshot("prematch_event"));

    // Enough for one payment: 7 - 5 = 2, and the second confirmation leaves it at 2.
    career().gems = 7;
    view->confirmStartNextMatch();
    view->confirmStartNextMatch();
    EXPECT_TRUE(view->hiding());
    EXPECT_EQ(career().gems, 2);
}

TEST_F(PreMatchTest, BoostSlotsAndTheShoeListShowWhatIsInUse) {
    equip(kPowerShoe);
    equip(kSuperPowerShoe);
    equip(kExpBoost);
    open();
    EXPECT_TRUE(shown("boosts/coachRender/icon"));
    EXPECT_FALSE(shown("boosts/coachRender/noItem"));
    EXPECT_EQ(picture("boosts/coachRender/icon"),
              BoostConfProxy::instance().getItemVOByID(kExpBoost)->icon());
    EXPECT_TRUE(shown("boosts/agentRender/noItem"));
    EXPECT_EQ(text("boosts/agentRender/noItem"), LM::getText("coin"));

    // Two pairs in use and room for more: both, then the free slot.
    auto* list = part("shoes/listTrans/Content")->getComponent<SimpleVList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRenderNum(), 3);
    // Rows count from 0, so row 2 is the third, the free slot after the two pairs.
    auto* last = list->getRender(2)->getComponent<StartMatchItemRender>();
    EXPECT_EQ(last->item(), nullptr);
    EXPECT_TRUE(last->gameObject().find("noItem")->activeSelf());

    // A boost in use names itself instead of opening the shop.
    EXPECT_TRUE(driver->tap(std::string(kView) + "boosts/coachRender"));
    driver->frames(2);
    EXPECT_EQ(engine.findObjectsOfType<GameHint>().size(), 1u);
    EXPECT_TRUE(driver->screenshot("prematch_items"));

    // Every pair in use leaves no free slot.
    for (const ShoesVO* shoe : ShoesConfProxy::instance().itemList()) equip(shoe->id);
    ConfirmNextMatchView::instance()->refreshItems();
    driver->frames(2);
    EXPECT_EQ(list->getRenderNum(), static_cast<int>(ShoesConfProxy::instance().itemList().size()));
}

TEST_F(PreMatchTest, ASecondLegShowsTheFirstLegScoreAndAFirstLegDoesNot) {
    constexpr int kTwoLegCup = 5;  // 32 teams, home and away
    int mine = career().myTeam;
    // Our opponent is whichever side of the fixture is not our club.
    int rival = fixture().team1 == mine ? fixture().team2 : fixture().team1;
    auto cup = std::make_shared<CupStatusVO>();
    cup->cupID = kTwoLegCup;
    // Both clubs get a record in the cup, ours first, so teamsStatus[0] below is ours.
    for (int team : {mine, rival}) {
        auto record = std::make_shared<TeamStatusVO>();
        record->id = team;
        record->cupID = kTwoLegCup;
        cup->teamsStatus.push_back(record);
    }
    // We won the first leg away 2-1; the second leg is at home.
    cup->teamsStatus[0]->simpleRoundRecords.push_back(SimpleRoundRecords{.isHome = false,
                                                                         .opponentTeam = rival,
                                                                         .myTeam = mine,
                                                                         .myTeamGoals = 2,
                                                                         .opponentGoals = 1,
                                                                         .round = 7});
    // A status the new career may already have for this cup is removed, so that only the one built
    // here can be found.
    std::erase_if(career().cupStatus, [](const auto& c) { return c->cupID == kTwoLegCup; });
    // The career shares this object, so setting cup->round below changes what the screen reads.
    career().cupStatus.push_back(cup);
    EncounterVO tie{.team1 = mine, .team2 = rival, .cupID = kTwoLegCup};

    // The first leg was played in round 7, so round 8 is the second leg. We are team1 and scored 2
    // of the goals, hence 2 on the left and 1 on the right.
    cup->round = 8;
    ConfirmNextMatchView* view = open(0, tie);
    EXPECT_TRUE(shown("match/agg"));
    EXPECT_EQ(text("match/agg/Text"), "2  " + LM::getText("agg") + "  1");
    EXPECT_EQ(text("titleTxt"), tie.getName(8));
    EXPECT_TRUE(driver->screenshot("prematch_second_leg"));

    // Round 7 is the first leg itself, so after a refresh the score is hidden, although its record
    // is still there.
    cup->round = 7;
    view->refreshView();
    EXPECT_FALSE(shown("match/agg"));
}

TEST_F(PreMatchTest, TheShopOverTheScreenHoldsItsTapsAndItsCloseRedrawsTheItems) {
    ConfirmNextMatchView* view = open();
    auto* element = view->gameObject().getComponent<UiElement>();
    // The free shoe slot asks for the shop; the screen stays until the shop announces itself.
    auto* list = part("shoes/listTrans/Content")->getComponent<SimpleVList>();
    // No shoes are in use in this test, so the free slot is the first row.
    ASSERT_NE(list->getRender(0), nullptr);
    EXPECT_TRUE(driver->tap(*list->getRender(0)->find("noItem")));
    driver->frames(2);
    EXPECT_FALSE(view->hiding());

    // The test plays the shop's part by sending its two signals. Between them the screen takes no
    // taps.
    LeagueSession::instance().onItemViewShow.emit();
    EXPECT_FALSE(element->interactable());
    // Put in use while the shop counts as open and with no refresh call, so only the handler of
    // the hide signal can have drawn the icon checked below.
    equip(kExpBoost);  // bought in the shop
    LeagueSession::instance().onItemViewHide.emit();
    EXPECT_TRUE(element->interactable());
    EXPECT_TRUE(shown("boosts/coachRender/icon"));
    // Taps are accepted as soon as the shop closes, but the screen fades back in over kFadeIn, so
    // full alpha is checked after that time.
    engine.runFor(ConfirmNextMatchView::kFadeIn + 0.1f);
    EXPECT_FLOAT_EQ(element->alpha(), 1.0f);
}

TEST_F(PreMatchTest, WithoutAMatchTheScreenClosesAndTheHubReturns) {
    LeagueSession::instance().setEvo(std::nullopt);
    LogCapture log;
    // Creation still returns a screen when the session has no match; the screen closes itself
    // within the next frames. open() is not used, since it waits for a full scale that this screen
    // need not reach.
    ASSERT_NE(ConfirmNextMatchView::create(0), nullptr);
    driver->frames(3);
    EXPECT_EQ(ConfirmNextMatchView::instance(), nullptr);
    EXPECT_EQ(hubs(), 1u);
}

}  // namespace
}  // namespace brv::test
