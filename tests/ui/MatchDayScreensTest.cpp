// The screens after the player's match in the real toolkit (offscreen), on a new career of the
// shipped world whose first week has been played: the rewards count up and are paid once
// whatever is tapped or pressed, the reward video adds its bonus once per fortnight, and the
// round's results lead to the short standings and on to the hub, each screen once.
#include <QGuiApplication>
#include <chrono>
#include <thread>

#include "OffscreenToolkit.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/round/HandleEndOfLeagueRoundThread.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/items/ShoesConfProxy.hpp"
#include "data/tables/league/CupVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/money/CoinUtil.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "framework/sound/SoundManager.hpp"
#include "platform/QtTestHost.hpp"
#include "support/CupCareer.hpp"
#include "support/HeardSounds.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedAdNetwork.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/LeagueOrCupEndView.hpp"
#include "ui/league/MatchDayInfo.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/AsynLoadingView.hpp"

namespace brv::test {
namespace {

// The toolkit base is listed first, so it is built before the window base and before careerFile,
// and it is torn down after both. The member needs that order because it is built from the engine.
class MatchDayScreensTest : private OffscreenToolkit, public QtWindowTest {
protected:
    // Language 1 is set for each test, so a test that switches language need not switch back.
    MatchDayScreensTest() : careerFile(engine, "Noor <b>Halvik</b> #0") {
        LM::CURRENT_LANG(1);
        QuickSimulateMatchUtil::initRandom();
    }
    // The destructor body runs before careerFile and the bases are destroyed, so any save still
    // running ends while the career and the engine exist.
    ~MatchDayScreensTest() override { SaveLeagueThread::finishAll(); }

    // Plays this week's league match with the player's figures and closes the round.
    MatchResult playWeek(int goals, int assists) {
        // The player's club always scores goals + 1 against 1, on whichever side it plays.
        // playWeek(2, 1) is therefore a 3:1 win and playWeek(0, 0) a 1:1 draw. Closing the round
        // moves vo.round on, so callers find the match just played at vo.round - 1.
        LeagueStatusVO& vo = HubCareer::career();
        auto evo = AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
        // The function returns a value, and gtest's ASSERT macros work only in void functions, so
        // the helpers here use EXPECT.
        EXPECT_TRUE(evo.has_value());
        LeagueSession::instance().setEvo(evo);
        MatchResult r;
        r.team1 = evo->team1;
        r.team2 = evo->team2;
        bool home = evo->team1 == vo.myTeam;
        (home ? r.team1Goals : r.team2Goals) = goals + 1;
        (home ? r.team2Goals : r.team1Goals) = 1;
        r.playerGoals = goals;
        r.playerAssist = assists;
        r.passSucess = 3;
        bool done = false;
        HandleEndOfLeagueRoundThread::run(
            r, vo.round, [&] { done = true; }, false, false);
        // The worker's thread needs real time, however fast frames are stepped.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Each pass steps one frame and then sleeps 2 ms, so the worker gets processor time. The
        // 30 s limit is real time, not engine time, and turns a hang into a failure at the check
        // below.
        while (!done && std::chrono::steady_clock::now() < until) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done);
        return r;
    }
    // The path starts at the view's own name, unlike in shown(), where it is relative to a root. A
    // missing object fails the test with its path, and an object without a label reads as an empty
    // string.
    std::string text(std::string_view path) const {
        GameObject* object = engine.find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Hidden parents count: an active object under an inactive one is not shown. A missing object
    // is also reported as not shown.
    static bool shown(const GameObject& root, std::string_view path) {
        GameObject* object = root.find(path);
        return object && object->activeInHierarchy();
    }
    // Call this only while MyMatchResultView is open, since the button is looked up from the
    // view's name.
    bool okEnabled() const {
        auto* ok = engine.find("MyMatchResultView/Panel/bottom/closeBtn")->getComponent<UiButton>();
        return ok->interactable();
    }

    HubCareer careerFile;
};

TEST_F(MatchDayScreensTest, RewardsCountUpAndArePaidOnce) {
    MatchResult r = playWeek(2, 1);
    LeagueStatusVO& vo = HubCareer::career();
    // The balances are read after the round is closed and before OK, so the differences checked
    // further down are the screen's payment alone.
    int coins = vo.coin;
    int exp = vo.exp;
    MyMatchResultView* view = MyMatchResultView::create(r);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(MyMatchResultView::create(r), nullptr);  // one at a time
    driver->frames(1);
    const MatchRewards& rewards = view->rewards();
    const GameObject& root = view->gameObject();
    for (const char* line : {"goal", "assist", "salary", "match", "pass"})
        EXPECT_TRUE(shown(root, std::string("Panel/content/") + line)) << line;
    // The 3:1 win does not bring up the "win" line by itself. It takes shoes with addCoinWhenWin,
    // which the wide and tall screens test puts on before it expects every line.
    for (const char* line : {"win", "bullEye", "dribble"})
        EXPECT_FALSE(shown(root, std::string("Panel/content/") + line)) << line;
    EXPECT_EQ(text("MyMatchResultView/Panel/content/goal/desc"), LM::getText("goal") + " x 2");

    // While the lines count, OK stays off and neither it nor the back key pays.
    engine.runFor(1.5f);
    EXPECT_FALSE(okEnabled());
    // The back key and a direct onOk() bypass the disabled button, so this checks that the view
    // itself refuses to pay early.
    driver->back();
    view->onOk();
    EXPECT_FALSE(view->paid());
    // OK lights after the last line has come in plus two fixed delays. With two lines, as in the
    // sound test below, that is 1.6 + 0.2 + 0.75 = 2.55 s.
    float okAt = view->maxDelay() + MyMatchResultView::kAdDelay + MyMatchResultView::kOkDelay;
    // 1.5 s have already run, so only the rest is added, with 0.1 s to spare.
    engine.runFor(okAt - 1.5f + 0.1f);
    driver->frames(1);
    ASSERT_TRUE(okEnabled());
    EXPECT_EQ(text("MyMatchResultView/Panel/total/coin/Text"), std::to_string(rewards.totalCoin()));
    EXPECT_EQ(text("MyMatchResultView/Panel/total/expBar/Text"),
              std::to_string(rewards.totalExp()));
    EXPECT_EQ(text("MyMatchResultView/Panel/content/goal/coin/Text"),
              std::to_string(rewards.row(MatchRewards::Line::goal).coins));
    EXPECT_FALSE(shown(root, "Panel/total/coin/adBtn"));  // no video service
    driver->screenshot("match_result");

    // A double tap and the back key: paid once, and one round-results screen follows.
    EXPECT_TRUE(driver->tap("MyMatchResultView/Panel/bottom/closeBtn"));
    view->onOk();
    driver->back();
    driver->frames(2);
    // extraCoin() and extraExp() are paid on top of the totals on the labels, so the balance can
    // rise by more than the screen's total shows.
    EXPECT_EQ(vo.coin, coins + rewards.totalCoin() + rewards.extraCoin());
    EXPECT_EQ(vo.exp, exp + rewards.totalExp() + rewards.extraExp());
    // Past this point the view is gone, so view and root must not be used again.
    engine.runFor(MyMatchResultView::kNextDelay + 0.1f);
    driver->frames(2);
    EXPECT_EQ(MyMatchResultView::instance(), nullptr);
    // Counting the objects shows a second screen that instance() alone would not reveal.
    EXPECT_EQ(engine.findObjectsOfType<AllMatchResultView>().size(), 1u);
}

TEST_F(MatchDayScreensTest, OkWaitsForARunningSave) {
    MatchResult r = playWeek(0, 0);
    MyMatchResultView* view = MyMatchResultView::create(r);
    engine.runFor(4.0f);
    driver->frames(1);
    int coins = CoinUtil::coin();
    // The save is started on purpose, and the assertion makes sure it is still registered when OK
    // is pressed. Without it the refusal below would prove nothing.
    CookieForLeague::saveCurrentLeague();
    ASSERT_NE(SaveLeagueThread::instance(), nullptr);
    view->onOk();
    EXPECT_FALSE(view->paid());
    EXPECT_EQ(CoinUtil::coin(), coins);
    // The refused press must not use up the single payment: once the save has ended, the next
    // press pays in full.
    SaveLeagueThread::finishAll();
    view->onOk();
    EXPECT_TRUE(view->paid());
    EXPECT_EQ(CoinUtil::coin(), coins + view->rewards().totalCoin());
}

// The round's loading overlay must stay up a second, so it may still be there when the rewards
// open: they wait unseen and come in as it leaves, its dimming going with it.
TEST_F(MatchDayScreensTest, TheRewardsComeInAsTheLoadingOverlayLeaves) {
    // Times are counted from the overlay's creation: close() is asked for at about 0.5 s, the
    // panel is still unseen at 0.8 s, the fade is under way at 1.2 s, and the overlay is gone by
    // 2.7 s.
    MatchResult r = playWeek(0, 0);
    ASSERT_NE(AsynLoadingView::create(), nullptr);
    engine.runFor(0.5f);  // as at the end of a league match: up half a second
    MyMatchResultView* view = MyMatchResultView::create(r);
    ASSERT_NE(view, nullptr);
    // close() only asks the overlay to leave. Two frames later it is still fully opaque, and the
    // panel has alpha 0.
    AsynLoadingView::close();
    driver->frames(2);
    UiElement* panel = engine.find("MyMatchResultView/Panel")->getComponent<UiElement>();
    UiElement* overlay = engine.find("AsynLoadingView")->getComponent<UiElement>();
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);

    engine.runFor(0.3f);
    driver->frames(1);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);  // the overlay's least second is not over
    engine.runFor(0.4f);
    driver->frames(2);
    // Both are checked in the middle of the change: the panel has begun to appear while the
    // overlay is already less than half opaque.
    EXPECT_GT(panel->alpha(), 0.0f);
    EXPECT_LT(overlay->alpha(), 0.5f);
    engine.runFor(1.5f);
    driver->frames(2);
    EXPECT_TRUE(engine.findObjectsOfType<AsynLoadingView>().empty());
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
    EXPECT_FALSE(view->paid());
}

TEST_F(MatchDayScreensTest, TheRewardVideoPaysOnceAndSkipsAWeek) {
    MatchResult r = playWeek(1, 0);
    LeagueStatusVO& vo = HubCareer::career();
    // A fixed week gives the fortnight rule known numbers, because watchAdRound() is compared with
    // totalWeeks.
    vo.totalWeeks = 10;

    // No video ready: the button does not show, and a press explains why.
    MyMatchResultView* view = MyMatchResultView::create(r);
    engine.runFor(4.0f);
    driver->frames(1);
    EXPECT_FALSE(shown(view->gameObject(), "Panel/total/coin/adBtn"));
    // The button is hidden, so the handler is called directly. It must answer with an alert, which
    // is closed before going on.
    view->watchAD();
    driver->frames(1);
    ASSERT_NE(Alert::instance(), nullptr);
    Alert::instance()->onOk();
    // create() returns null while a view is open, so the old one is destroyed and frames are
    // stepped before the next is made.
    engine.destroy(&view->gameObject());
    driver->frames(2);

    ScriptedAdNetwork& ads = ScriptedAdNetwork::install();
    view = MyMatchResultView::create(r);
    engine.runFor(4.0f);
    driver->frames(1);
    ASSERT_TRUE(shown(view->gameObject(), "Panel/total/coin/adBtn"));
    // The total is read before the video, because the bonus is added to the view's own rewards and
    // totalCoin() then includes it.
    int total = view->rewards().totalCoin();
    EXPECT_TRUE(driver->tap("MyMatchResultView/Panel/total/coin/adBtn"));
    ads.watchToEnd();
    driver->frames(1);
    view->watchAD();  // pressed again: the bonus is earned once
    // This leaves the coin label time to count up to the new total before it is read.
    engine.runFor(1.2f);
    driver->frames(1);
    EXPECT_EQ(ads.rewardedShows, 1);
    EXPECT_TRUE(view->adShown());
    EXPECT_EQ(view->rewards().totalCoin(), total + MatchRewards::kAdBonus);
    EXPECT_EQ(text("MyMatchResultView/Panel/total/coin/Text"), std::to_string(total + 100));
    // Finishing the video records the current week, 10, and later offers are measured from it.
    EXPECT_EQ(MyMatchResultView::watchAdRound(), 10);
    int coins = vo.coin;
    view->onOk();
    EXPECT_EQ(vo.coin, coins + total + MatchRewards::kAdBonus);
    // OK was pressed, so the round's results open during this time. The loop below closes them
    // before it makes a new rewards view.
    engine.runFor(2.0f);

    // Earned in week 10: not offered in week 11, offered again from week 12.
    for (int week : {11, 12}) {
        for (auto* open : engine.findObjectsOfType<AllMatchResultView>())
            engine.destroy(&open->gameObject());
        driver->frames(2);
        // No video is watched in the loop, so the recorded week stays 10: week 11 is one week on
        // and gets no button, week 12 is two weeks on and does.
        vo.totalWeeks = week;
        view = MyMatchResultView::create(r);
        engine.runFor(4.0f);
        driver->frames(1);
        EXPECT_EQ(shown(view->gameObject(), "Panel/total/coin/adBtn"), week == 12) << week;
        engine.destroy(&view->gameObject());
        driver->frames(2);
    }
}

TEST_F(MatchDayScreensTest, RoundResultsLeadToTheShortStandingsAndTheHub) {
    MatchResult r = playWeek(2, 0);
    LeagueStatusVO& vo = HubCareer::career();
    AllMatchResultView* results = AllMatchResultView::create();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(AllMatchResultView::create(), nullptr);
    driver->frames(3);
    engine.runFor(1.0f);
    driver->frames(1);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex);
    ASSERT_NE(league, nullptr);
    // Every club plays once a round, so a league of 18 would list 9 matches.
    EXPECT_EQ(results->results.size(), static_cast<size_t>(league->teamNum / 2));
    // The round is already closed and vo.round points at the next one, so the title is that of
    // vo.round - 1.
    EXPECT_EQ(text("AllMatchResultView/top/Text"),
              LeagueSession::instance().evo()->getName(vo.round - 1));
    driver->screenshot("round_results");

    // A tap, a direct close() and the back key all ask to leave, and only one standings screen may
    // come of it.
    EXPECT_TRUE(driver->tap("AllMatchResultView/bottom/continueBtn"));
    results->close();
    driver->back();
    engine.runFor(results->hideDuration + 0.1f);
    driver->frames(3);
    EXPECT_EQ(AllMatchResultView::instance(), nullptr);
    ASSERT_EQ(engine.findObjectsOfType<SimpleLeaderboardView>().size(), 1u);
    SimpleLeaderboardView* standings = SimpleLeaderboardView::instance();
    ASSERT_NE(standings, nullptr);
    engine.runFor(1.5f);
    driver->frames(1);

    // Five rows around the player's club, in table order, his own in his colour.
    GameObject* rows = standings->gameObject().find("Panel/list/content");
    std::vector<std::string> places;
    bool mineSeen = false;
    for (size_t i = 0; i < rows->childCount(); ++i) {
        GameObject* row = rows->child(i);
        // Inactive children are not visible to the player, so only active rows are compared.
        if (!row->activeSelf()) continue;
        places.push_back(row->find("Panel/info/orderTxt")->getComponent<UiText>()->text());
        auto mine = row->find("Panel")->getComponent<UiElement>()->get("mine");
        if (std::get<bool>(mine)) mineSeen = true;
    }
    int place = StatisticsUtil::teamOrder();
    // teamOrder() counts from 1, firstRow() takes and returns indexes from 0. For place 10 of 18,
    // firstRow(9, 18) is 7, so the places expected are 8 to 12.
    int first = SimpleLeaderboardView::firstRow(place - 1, league->teamNum) + 1;
    std::vector<std::string> expected;
    for (int p = first; p < first + SimpleLeaderboardView::kRows; ++p)
        expected.push_back(std::to_string(p));
    EXPECT_EQ(places, expected);
    EXPECT_TRUE(mineSeen);
    // The club's week was played with two goals and no assist, so goals read 2 and the assist
    // ranking has no place to show.
    EXPECT_EQ(text("SimpleLeaderboardView/Panel/bottom/goal/Text"), LM::getText("goals") + ":2");
    EXPECT_EQ(text("SimpleLeaderboardView/Panel/bottom/assist/Text2"),
              LM::getText("order") + ":N/A");
    EXPECT_FALSE(standings->gameObject().find("Panel/knockout")->activeSelf());
    driver->screenshot("short_standings");

    // Two quick taps: one hub (no skill screen yet stands in for points that wait).
    EXPECT_TRUE(driver->tap("SimpleLeaderboardView/Panel/continueBtn"));
    standings->close();
    engine.runFor(SimpleLeaderboardView::kNextDelay + 0.2f);
    driver->frames(3);
    EXPECT_EQ(SimpleLeaderboardView::instance(), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<LeagueMainView>().size(), 1u);
    (void)r;
}

TEST_F(MatchDayScreensTest, TheLastLeagueRoundSkipsTheShortStandings) {
    playWeek(0, 0);
    LeagueStatusVO& vo = HubCareer::career();
    // The round is moved past the last one only after playWeek(), which needs a real round to find
    // the player's match.
    vo.round = LeagueConfProxy::instance().getLeagueVOByIndex(vo.myLeagueIndex)->totalRounds + 1;
    AllMatchResultView* results = AllMatchResultView::create();
    driver->frames(2);
    // The next screen is asked for directly, without waiting for the closing animation.
    results->createNextView();
    driver->frames(2);
    EXPECT_EQ(SimpleLeaderboardView::instance(), nullptr);
    EXPECT_NE(LeagueOrCupEndView::instance(), nullptr);
    EXPECT_EQ(LeagueMainView::instance(), nullptr);
}

TEST_F(MatchDayScreensTest, ACupShowsTheGroupThenTheTieAndSkipsTheFinalsResults) {
    auto cup = clubCup();
    ASSERT_NE(cup, nullptr);
    const CupVO& info = *cup->info();
    // The player's side is looked up through the cup, and the names and opponents below are
    // compared with this value rather than with vo.myTeam.
    int side = CupSimulator::getMyTeamByCup(*cup);
    // Closes whatever screens a stage left open, so that the next create() gives a new view
    // instead of null.
    auto leave = [&] {
        for (auto* open : engine.findObjectsOfType<SimpleLeaderboardView>())
            engine.destroy(&open->gameObject());
        for (auto* open : engine.findObjectsOfType<AllMatchResultView>())
            engine.destroy(&open->gameObject());
        driver->frames(2);
    };

    // After a group match: the player's group, sorted, with its letter.
    playCupRound(*cup, true);
    SimpleLeaderboardView* standings = SimpleLeaderboardView::create();
    ASSERT_NE(standings, nullptr);
    engine.runFor(1.5f);
    driver->frames(1);
    EXPECT_EQ(text("SimpleLeaderboardView/Panel/title/info/Text"),
              LM::getText("group_", {CupSimulator::getTeamGroupName(side, *cup)}));
    EXPECT_FALSE(shown(standings->gameObject(), "Panel/knockout"));
    EXPECT_EQ(text("SimpleLeaderboardView/Panel/bottom/goal/Text"), LM::getText("goals") + ":3");
    driver->screenshot("short_standings_group");
    leave();

    // Through the groups and the first knockout round: the tie with its aggregate, the side
    // through lit, its line white, and the next opponent waiting.
    while (cup->round <= info.totalRoundsInGroupStage() + 1) playCupRound(*cup, true);
    // A copy, so the tie just played stays at hand whatever the session holds later.
    const EncounterVO tie = *LeagueSession::instance().evo();
    standings = SimpleLeaderboardView::create();
    ASSERT_NE(standings, nullptr);
    engine.runFor(0.9f);
    driver->frames(1);
    driver->screenshot("short_standings_tie");
    // The first stop, at 0.9 s, catches the tie while it is still being drawn. The checks wait
    // until 2.5 s, when the lines have their final colours.
    engine.runFor(1.6f);
    driver->frames(1);
    const std::string d = "SimpleLeaderboardView/Panel/knockout/Panel/";
    bool home = tie.team1 == side;
    // t1 is the home side with its aggregate, so it reads 3 if the player's side was at home and 0
    // if it was away.
    EXPECT_EQ(text(d + "t1"), MatchDayInfo::teamName(tie.team1) + (home ? " (3)" : " (0)"));
    EXPECT_EQ(text(d + "t3"), MatchDayInfo::teamName(side));
    EXPECT_EQ(text(d + "Text1"), CupSimulator::getRoundName(*cup, cup->round - 1, true));
    auto* line = engine.find(d + (home ? "line1" : "line2"))->getComponentInChildren<UiImage>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::get<glm::vec4>(line->element().get("color")),
              SimpleLeaderboardView::kWinnerLine);
    auto next = CupEncounterUtil::getNextEncounter(side, *cup);
    ASSERT_TRUE(next.has_value());
    // The next match may list the player's side first or second, and the opponent is the other
    // one.
    EXPECT_EQ(text(d + "t4"),
              MatchDayInfo::teamName(next->team1 == side ? next->team2 : next->team1));
    EXPECT_FALSE(shown(standings->gameObject(), "Panel/knockout/Panel/third"));
    driver->screenshot("short_standings_knockout");
    leave();

    // Beaten in the semi-final: on to the third-place match, shown below the tie.
    while (!CupSimulator::isFirstRoundInKnouts(cup->round + 1, *cup) ||
           info.getTeamNumInRound(cup->round) > 4)
        playCupRound(*cup, true);
    playCupRound(*cup, false);
    standings = SimpleLeaderboardView::create();
    ASSERT_NE(standings, nullptr);
    engine.runFor(2.5f);
    driver->frames(1);
    EXPECT_TRUE(shown(standings->gameObject(), "Panel/knockout/Panel/third"));
    EXPECT_EQ(text(d + "third/Text2"), CupSimulator::getOrderName(3));
    // The third-place match has not been played yet, so its winner is still open.
    EXPECT_EQ(text(d + "third/t3"), "?");
    driver->screenshot("short_standings_third_place");
    leave();

    // The third-place match is the only match of its round: its results are skipped and the
    // cup's end follows.
    playCupRound(*cup, true);
    // The view is created, so the result is not null, but it closes itself within the next frames
    // without being tapped.
    ASSERT_NE(AllMatchResultView::create(), nullptr);
    driver->frames(3);
    EXPECT_EQ(AllMatchResultView::instance(), nullptr);
    EXPECT_EQ(SimpleLeaderboardView::instance(), nullptr);
    EXPECT_NE(LeagueOrCupEndView::instance(), nullptr);
}

TEST_F(MatchDayScreensTest, EveryRewardLineAndTheTableFitWideAndTallScreensInChinese) {
    LeagueStatusVO& vo = HubCareer::career();
    // The first shoes that pay for a win are put on. They are needed for the "win" line, without
    // which not every row would be shown.
    for (const ShoesVO* shoes : ShoesConfProxy::instance().itemList()) {
        if (!shoes->addCoinWhenWin) continue;
        vo.addItem(shoes->id);
        vo.addUsingItem(shoes->id);
        break;
    }
    MatchResult r = playWeek(2, 1);
    // These figures are set after the round is closed, which is enough because the rewards screen
    // is built from r.
    r.hitBullEye = true;
    r.dribbleSucess = 2;
    LM::CURRENT_LANG(2);
    for (QSize size : {QSize(720, 960), QSize(411, 960)}) {  // 3:4 and 9:21
        host->window().view().resize(size);
        MyMatchResultView* view = MyMatchResultView::create(r);
        ASSERT_NE(view, nullptr);
        engine.runFor(4.5f);
        driver->frames(2);
        // Every row must be shown, so the screenshots cover the fullest layout at both widths.
        for (const MatchRewards::Row& row : view->rewards().rows()) EXPECT_TRUE(row.shown);
        // rfind() with position 0 can match only at the very start, so a result of 0 means the
        // label begins with "UD-", which fails.
        for (auto* label : view->gameObject().getComponentsInChildren<UiText>())
            EXPECT_NE(label->text().rfind("UD-", 0), 0u) << label->text();
        driver->screenshot("match_result_cn_" + std::to_string(size.width()));
        engine.destroy(&view->gameObject());
        SimpleLeaderboardView* standings = SimpleLeaderboardView::create();
        ASSERT_NE(standings, nullptr);
        engine.runFor(1.5f);
        driver->frames(2);
        driver->screenshot("short_standings_cn_" + std::to_string(size.width()));
        engine.destroy(&standings->gameObject());
        driver->frames(2);
    }
    host->window().view().resize(QSize(kWidth, kHeight));
}

TEST_F(MatchDayScreensTest, LinesRingInAndTheCoinsRiseWithTheirSounds) {
    auto audio = std::make_unique<test::HeardSounds>();
    // The record of sounds is taken before the backend is moved into the engine, since audio is
    // null afterwards.
    auto plays = audio->plays;
    engine.setAudio(std::move(audio));
    auto* sounds = engine.createObject("SoundManager")->addComponent<SoundManager>();
    // The clips are loaded from the backend just installed, so setAudio() has to come first.
    sounds->loadClips(engine.audio());
    MatchResult r = playWeek(0, 0);
    // playWeek() sets three good passes, which would add a "pass" line. Clearing them leaves two
    // lines.
    r.passSucess = 0;
    r.team2GoalPlayers = {0};  // salary and match only
    MyMatchResultView* view = MyMatchResultView::create(r);
    engine.runFor(3.0f);
    driver->frames(1);
    // Two lines were laid out, the last of them due at 1.6 s, so the 3 s already run also cover
    // the lighting of OK at 2.55 s.
    ASSERT_EQ(view->renderIndex(), 2);
    EXPECT_FLOAT_EQ(view->maxDelay(), 1.6f);
    std::vector<float> dongs;
    int woongs = 0, lights = 0;
    for (const auto& play : *plays) {
        if (play.clip == "dong") dongs.push_back(play.pitch);
        woongs += play.clip == "woong";
        lights += play.clip == "btnLight";
    }
    // Both lines ring at the pitch of the number of lines, read as they zoom in.
    EXPECT_EQ(dongs, (std::vector<float>{1.04f, 1.04f}));
    EXPECT_GT(woongs, 0);
    EXPECT_EQ(lights, 1);  // OK lit at 1.6 + 0.2 + 0.75 s
}

TEST_F(MatchDayScreensTest, AfterAFirstLegTheTieIsOpenAndTheNextStageIsNamed) {
    // With true the cup's knockout ties have two legs, so the round just played does not settle
    // the tie.
    auto cup = clubCup(true);
    ASSERT_NE(cup, nullptr);
    while (cup->round <= cup->info()->totalRoundsInGroupStage() + 1) playCupRound(*cup, true);
    ASSERT_FALSE(CupSimulator::isFirstRoundInKnouts(cup->round, *cup));  // the second leg next
    SimpleLeaderboardView* standings = SimpleLeaderboardView::create();
    ASSERT_NE(standings, nullptr);
    engine.runFor(1.5f);
    driver->frames(1);
    const std::string d = "SimpleLeaderboardView/Panel/knockout/Panel/";
    EXPECT_EQ(text(d + "t3"), "?");
    // While the tie is open neither side's line may be lit. The tolerance of 0.01 is wider than
    // one 8-bit step, 1/255 or about 0.004.
    for (const char* line : {"line1", "line2"})
        for (auto* image : engine.find(d + line)->getComponentsInChildren<UiImage>())
            EXPECT_NEAR(std::get<glm::vec4>(image->element().get("color")).r,
                        SimpleLeaderboardView::kOtherLine.r, 0.01f)  // 8 bits a channel
                << line;
    EXPECT_EQ(text(d + "Text1"), CupSimulator::getRoundName(*cup, cup->round - 1, true));
    // cup->round is the second leg, so the match played is one round back and the next stage one
    // round ahead. With 6 group rounds these are rounds 7, 8 and 9.
    EXPECT_EQ(text(d + "Text2"), CupSimulator::getRoundName(*cup, cup->round + 1, true));
    // Different names prove that the second label is about the next stage and not the other leg of
    // this one.
    EXPECT_NE(text(d + "Text2"), text(d + "Text1"));
}

TEST_F(MatchDayScreensTest, ATypedClubNameIsShownAsTyped) {
    LeagueStatusVO& vo = HubCareer::career();
    // The name mixes tag-like text, Chinese characters and "#0", so any handling as markup or as a
    // text pattern would change the label.
    const std::string typed = "<b>欧阳</b> #0 FC";
    // The typed name is tied to the player's club through the team ID and is set before the match
    // is played.
    vo.customTeamVO->teamID = vo.myTeam;
    vo.customTeamVO->name = typed;
    MatchResult r = playWeek(1, 0);
    MyMatchResultView* view = MyMatchResultView::create(r);
    driver->frames(2);
    bool home = r.team1 == vo.myTeam;
    EXPECT_EQ(text(std::string("MyMatchResultView/Panel/top/t") + (home ? "1" : "2") + "/name"),
              typed);
    engine.destroy(&view->gameObject());
    AllMatchResultView::create();
    engine.runFor(1.0f);
    driver->frames(2);
    GameObject* rows = engine.find("AllMatchResultView/Panel/list/content");
    ASSERT_NE(rows, nullptr);
    // The club plays one match a round, so exactly one label in the list must equal the typed
    // name, character for character.
    int shownAsTyped = 0;
    for (auto* label : rows->getComponentsInChildren<UiText>())
        shownAsTyped += label->text() == typed;
    EXPECT_EQ(shownAsTyped, 1);
    for (auto* label : rows->getComponentsInChildren<UiText>())
        EXPECT_EQ(label->text().find("UD-"), std::string::npos);
    driver->screenshot("round_results_typed_name");
}

// Needs no toolkit or career, because firstRow() is called with plain numbers.
TEST(ShortStandingsRows, FiveRowsAroundThePlayerInsideTheTable) {
    // place and first count from 0. The window starts two rows above the player and is held inside
    // the table: 9 of 18 gives 7, 16 of 18 would give 14 but stops at 18 - 5 = 13, and a table of
    // 3, shorter than the window, starts at 0.
    struct Case {
        int place, size, first;
    } cases[] = {
        {0, 18, 0},   {1, 18, 0},   {2, 18, 0}, {3, 18, 1}, {9, 18, 7},
        {16, 18, 13}, {17, 18, 13}, {0, 5, 0},  {4, 5, 0},  {2, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimpleLeaderboardView::firstRow(c.place, c.size), c.first)
            << c.place << " of " << c.size;
}

}  // namespace
}  // namespace brv::test
