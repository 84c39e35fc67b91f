// The match-day popups in the real toolkit (offscreen) over a running match of a new career of
// the shipped world: the extra goal attempt offer (taken, lapsed, short of gems, tapped twice),
// the highlights with the scorers of both teams, the celebration of a won moment and the man of
// the match award.
#include <QGuiApplication>

#include "OffscreenToolkit.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/player/CareerAchievements.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/career/TeamStatusVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "kick/session/GameSession.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/kick/WonMomentLink.hpp"
#include "match/simulator/MatchObject.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/QtTestHost.hpp"
#include "replay/ReplayData.hpp"
#include "replay/ReplayManager.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedKickScene.hpp"
#include "ui/league/ConfirmUseGoalAttemptView.hpp"
#include "ui/league/GoalOrAssistView.hpp"
#include "ui/league/HighLightRender.hpp"
#include "ui/league/HighLightsView.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MatchStarView.hpp"
#include "ui/league/PlayerGoalAndAssitData.hpp"
#include "ui/league/PlayerHighLightsRender.hpp"
#include "ui/league/UseGTCDView.hpp"
#include "ui/widgets/overlay/StageLoading.hpp"

namespace brv::test {
namespace {

// Gives each test a new career and the means to run a match in it. Tests about a match call
// startMatch, or fill fixture, match and sim themselves, before they use opponent, openOffer or
// goalAttemptAdded, which read those members. The toolkit is the first base, so it exists before
// the window test is constructed and is destroyed after it.
class MatchDayPopups : private OffscreenToolkit, public QtWindowTest {
protected:
    MatchDayPopups() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        // Unlocks are collected in order under their full keys, prefix included, for unlockedOnly
        // to compare.
        CareerAchievements::wire([this](const std::string& key) { unlocked.push_back(key); },
                                 nullptr);
    }
    // The energy controller is shared, so it is dropped here and the next test does not begin with
    // this one's state.
    ~MatchDayPopups() override { EnergyControler::destroy(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }

    // This week's league fixture, started and held still: the tests move it themselves.
    MatchSimulator& startMatch() {
        LeagueStatusVO& vo = career();
        // The career's current round must hold a league fixture for the player's team. It is
        // copied, so a test can derive another encounter from it without touching the career's
        // own.
        fixture = *AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
        LeagueSession::instance().setEvo(fixture);
        match = createMatchObject();
        sim = match->getComponent<MatchSimulator>();
        sim->startMatch(fixture.team1, fixture.team2, vo.myTeam, fixture);
        sim->paused = true;
        return *sim;
    }
    // The player's team may be team1 or team2 in the fixture, so tests ask for the other side here
    // and do not assume a home match.
    int opponent() const {
        return fixture.team1 == career().myTeam ? fixture.team2 : fixture.team1;
    }

    // A missing object fails the test with its path, yet the caller goes on with an empty string.
    // An object without a UiText gives the empty string with no failure of its own, so the
    // comparison at the call has to catch it.
    std::string text(std::string_view path) const {
        GameObject* object = engine.find(path);
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    // A missing object counts as not shown, and so does an active one under an inactive parent.
    bool shown(std::string_view path) const {
        GameObject* object = engine.find(path);
        return object && object->activeInHierarchy();
    }
    // Compares the whole list, order and repeats included, so an extra or doubled unlock fails
    // just as a missing one does. Names are given without the prefix, and an empty list means that
    // nothing was unlocked.
    bool unlockedOnly(std::initializer_list<const char*> names) const {
        std::vector<std::string> want;
        for (const char* n : names) want.push_back(CareerAchievements::kPrefix + std::string(n));
        return unlocked == want;
    }
    // The offer as the match opens it at the end of the second half.
    UseGTCDView* openOffer() {
        // The flag marks the match as waiting for an answer. It is set before the view exists, and
        // the tests read it afterwards to see whether the offer has been settled.
        sim->needWaitGT = true;
        UseGTCDView* view = UseGTCDView::create();
        EXPECT_NE(view, nullptr);
        // The panel zooms in, so tests get the view back only once its buttons stand at full size.
        EXPECT_TRUE(driver->waitForFullScale("UseGTCDView/Panel"));
        return view;
    }
    // A bought attempt leaves an event flagged isGoalAttempt in the simulator's list. Looking for
    // it shows that the match received the attempt and not merely that gems were paid.
    bool goalAttemptAdded() const {
        const auto& list = sim->eventManager().eventList();
        return std::any_of(list.begin(), list.end(),
                           [](const MatchEventVO& vo) { return vo.isGoalAttempt; });
    }

    // Declared ahead of the other members, so the career is set up before them and torn down after
    // them.
    HubCareer careerFile;
    EncounterVO fixture;
    GameObject* match = nullptr;
    MatchSimulator* sim = nullptr;
    std::vector<std::string> unlocked;
};

TEST_F(MatchDayPopups, EveryTextOfThePopupsExistsInEveryLanguage) {
    for (int lang = 1; lang <= 5; ++lang) {
        LM::CURRENT_LANG(lang);
        // rfind with position 0 looks only at the start of the text. It answers 0 for a text that
        // begins with UD-, the mark of a key without a text, and something else for a real one.
        for (const char* key :
             {"gtTitle",        "gtDesc",        "gtUse",      "gtCancel",   "gtNoGems",
              "gtConfirmTitle", "gtConfirmDesc", "hlTitle",    "hlScorers",  "hlNoReplays",
              "hlNoScorers",    "playerGA_ga",   "playerGA_g", "playerGA_a", "miss",
              "goal",           "assist",        "goaladd_",   "assistadd_", "passadd_",
              "dribbleadd_",    "manOfMatch",    "starExp_",   "ok",         "cancel",
              "round_"})
            EXPECT_NE(LM::getText(key).rfind("UD-", 0), 0u) << key << " in language " << lang;
    }
}

// ---- the extra goal attempt offer

TEST_F(MatchDayPopups, TakenOfferPaysOnceAndAddsTheAttempt) {
    startMatch();
    // A league offer costs three gems, so ten leave seven, and usedGems grows by the same three. A
    // second charge would show as four left.
    career().gems = 10;
    sim->result.team1Goals = 1;
    sim->result.team2Goals = 1;
    openOffer();
    EXPECT_EQ(text("UseGTCDView/Panel/btns/useBtn/price/gtTxt"), "-3");
    EXPECT_EQ(text("UseGTCDView/Panel/score/board/team1ScoreTxt"), "1");
    EXPECT_EQ(text("UseGTCDView/Panel/score/t2/team2NameTxt"),
              TeamsConfigProxy::instance().getTeamVOByID(fixture.team2)->name);
    EXPECT_FALSE(shown("UseGTCDView/Panel/score/aggBox")) << "a league match has no aggregate";
    driver->screenshot("match_goal_attempt_offer");

    UseGTCDView* view = UseGTCDView::instance();
    EXPECT_EQ(UseGTCDView::create(), nullptr) << "one offer at a time";
    EXPECT_TRUE(driver->tap("UseGTCDView/Panel/btns/useBtn", Pointer::Touch));
    view->onUse();  // the second tap of a double tap, before the screen has gone
    EXPECT_EQ(career().gems, 7);
    EXPECT_EQ(career().usedGems, 3);
    EXPECT_FALSE(sim->needWaitGT);
    EXPECT_TRUE(goalAttemptAdded());
    engine.runFor(1.0f);
    driver->frames(1);
    EXPECT_EQ(engine.find("UseGTCDView"), nullptr);
    // Read again after the screen has gone, since the way out must not charge a second time.
    EXPECT_EQ(career().gems, 7);
}

TEST_F(MatchDayPopups, UntouchedOfferTicksAndLapsesWhenTheBarIsFull) {
    startMatch();
    career().gems = 10;
    // Opens the view directly and not through openOffer, whose wait for full scale would use up
    // part of the time measured here.
    sim->needWaitGT = true;
    UseGTCDView* view = UseGTCDView::create();
    ASSERT_NE(view, nullptr);
    const double opened = engine.clock().time;
    double barMoved = -1.0;
    std::vector<float> ticks;  // game times of the tick sounds
    // The limit of 5 s ends the loop if the offer never lapses. The check on needWaitGT below then
    // fails and the test does not hang.
    while (sim->needWaitGT && engine.clock().time - opened < 5.0) {
        engine.step();
        if (barMoved < 0.0 && view->barValue() > 0.0f) barMoved = engine.clock().time - opened;
        // didaTime holds the game time of the latest tick sound and stays the same between ticks,
        // so storing only changed values gives one entry a tick.
        if (view->didaTime > 0.0f && (ticks.empty() || ticks.back() != view->didaTime))
            ticks.push_back(view->didaTime);
    }
    double lapsed = engine.clock().time - opened;
    // Still for the zoom-in, then 1.8 s of bar: the offer lapses 2.6 s after it opened.
    EXPECT_NEAR(barMoved, UseGTCDView::kFirstDelay, 0.05);
    EXPECT_NEAR(lapsed, UseGTCDView::kFirstDelay + view->duration, 0.05);
    EXPECT_FALSE(sim->needWaitGT) << "the match goes on to its end";
    // A tick every quarter of a second while the bar fills, not one a frame.
    ASSERT_GE(ticks.size(), 7u);
    // The bar of 1.8 s has room for seven intervals of 0.25 s, 1.75 s in all. That makes seven
    // ticks, or eight if one also falls at the very start.
    EXPECT_LE(ticks.size(), 8u);
    // Ticks can only fall on frames, so a gap may miss the interval by about a frame. The
    // tolerance is one and a half frames at 60 a second.
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], UseGTCDView::kTickInterval, 1.5f / 60.0f);
    EXPECT_FALSE(goalAttemptAdded());
    EXPECT_EQ(career().gems, 10);
    engine.runFor(1.0f);
    EXPECT_EQ(engine.find("UseGTCDView"), nullptr);
}

TEST_F(MatchDayPopups, AnOfferGoneUnansweredLapsesAndTheMatchGoesOn) {
    startMatch();
    UseGTCDView* view = openOffer();
    engine.destroy(&view->gameObject());  // as a scene load would
    driver->frames(2);
    // The match waits for as long as needWaitGT is set, so a view that went without clearing it
    // would leave the match standing.
    EXPECT_FALSE(sim->needWaitGT);
    EXPECT_FALSE(goalAttemptAdded());
}

TEST_F(MatchDayPopups, ShortOfGemsTheOfferStaysAndAShopVisitRestartsTheBar) {
    startMatch();
    // One gem short of the league price of three, so the purchase is refused: the gems stay as
    // they are and the offer remains open.
    career().gems = 2;
    UseGTCDView* view = openOffer();
    EXPECT_TRUE(driver->tap("UseGTCDView/Panel/btns/useBtn"));
    driver->frames(2);
    EXPECT_EQ(career().gems, 2);
    EXPECT_TRUE(sim->needWaitGT);
    EXPECT_TRUE(shown("GameHint/Panel")) << "no shop can open yet: the player is told why";
    EXPECT_EQ(text("GameHint/Panel/Text"), LM::getText("gtNoGems"));

    // The shop covers the offer and holds the bar; coming back runs the whole bar again.
    LeagueSession::instance().onItemViewShow.emit();
    EXPECT_FALSE(shown("UseGTCDView/Panel"));
    // Four seconds is longer than the 2.6 s an untouched offer lasts, so a bar that was not held
    // would have let the offer lapse by now.
    engine.runFor(4.0f);
    EXPECT_TRUE(sim->needWaitGT);
    EXPECT_FLOAT_EQ(view->barValue(), 0.0f);
    career().gems = 20;  // bought in the shop
    LeagueSession::instance().onItemViewHide.emit();
    EXPECT_TRUE(shown("UseGTCDView/Panel"));
    // After the delay the bar has half a second of its 1.8 s behind it. At an even pace that is
    // about 0.28, clear of the 0.1 asked for, while the offer is still open to a tap.
    engine.runFor(UseGTCDView::kAfterShopDelay + 0.5f);
    EXPECT_GT(view->barValue(), 0.1f);
    EXPECT_TRUE(driver->tap("UseGTCDView/Panel/btns/useBtn"));
    // The price is again the league's three: 20 less 3.
    EXPECT_EQ(career().gems, 17);
    EXPECT_TRUE(goalAttemptAdded());
}

TEST_F(MatchDayPopups, CupOfferCostsFiveAndTheBackKeyCancels) {
    startMatch();
    career().gems = 10;
    // Makes a cup encounter out of a copy of the league fixture by emptying the league index and
    // setting a cup. The running match keeps its league fixture; the offer learns of the cup
    // through the argument of create.
    EncounterVO cup = fixture;
    cup.leagueIndex.clear();
    cup.cupID = 9999;  // no such cup: no aggregate, the price is still a cup's
    sim->needWaitGT = true;
    ASSERT_NE(UseGTCDView::create(cup), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("UseGTCDView/Panel"));
    EXPECT_EQ(text("UseGTCDView/Panel/btns/useBtn/price/gtTxt"), "-5");
    EXPECT_FALSE(shown("UseGTCDView/Panel/score/aggBox"));
    // The back key answers as the cancel button would: the wait ends within a frame and nothing is
    // paid.
    driver->back();
    driver->frames(1);
    EXPECT_FALSE(sim->needWaitGT);
    EXPECT_EQ(career().gems, 10);
}

TEST_F(MatchDayPopups, ConfirmationShowsTheGemsLeftAndRunsItsActionOnce) {
    startMatch();
    // startMatch leaves the match paused, so it is released first. Otherwise the test could not
    // tell that the popup pauses it on opening and lets it go on after closing.
    sim->paused = false;
    int runs = 0;
    ASSERT_NE(ConfirmUseGoalAttemptView::create([&] { ++runs; }, 2), nullptr);
    EXPECT_TRUE(sim->paused) << "the match stands still behind it";
    ASSERT_TRUE(driver->waitForFullScale("ConfirmUseGoalAttemptView/Panel"));
    // The saved career of the new slot holds the starting gems.
    int saved = career().gems;
    // The panel shows what would be left after paying, never below zero. With 10 gems saved and a
    // price of 2 it reads x 8; with 1 gem it would read x 0.
    EXPECT_EQ(text("ConfirmUseGoalAttemptView/Panel/gems/numText"),
              "x " + std::to_string(std::max(0, saved - 2)));
    EXPECT_FALSE(shown("ConfirmUseGoalAttemptView/Panel/descPart"));
    EXPECT_TRUE(driver->tap("ConfirmUseGoalAttemptView/Panel/infoBtn"));
    EXPECT_TRUE(shown("ConfirmUseGoalAttemptView/Panel/descPart"));
    driver->screenshot("match_goal_attempt_confirm");
    // Fetched before the tap, because the second confirmation goes straight to the object while
    // the popup is still on its way out.
    auto* view =
        engine.find("ConfirmUseGoalAttemptView")->getComponent<ConfirmUseGoalAttemptView>();
    EXPECT_TRUE(driver->tap("ConfirmUseGoalAttemptView/Panel/btns/okBtn"));
    view->onConfirm();
    EXPECT_EQ(runs, 1);
    engine.runFor(1.0f);
    driver->frames(1);
    EXPECT_EQ(engine.find("ConfirmUseGoalAttemptView"), nullptr);
    EXPECT_FALSE(sim->paused);
}

TEST_F(MatchDayPopups, SecondLegOfferShowsTheAggregateOfBothLegs) {
    // First leg lost 1:2 away; now 1:0 at home: level on aggregate, 2 to 2.
    LeagueStatusVO& vo = career();
    constexpr int kTwoLegCup = 5;  // round 8 is the second leg of a knockout round
    int other = 0;
    // The loop does not stop at the first match, so it ends on the last club in the table that is
    // neither a national team nor the player's own.
    for (const auto& team : TeamsConfigProxy::instance().getTeamList())
        if (team->id != vo.myTeam && !team->isNationalTeam()) other = team->id;
    auto cup = std::make_shared<CupStatusVO>();
    cup->cupID = kTwoLegCup;
    cup->round = 8;
    // The player's team goes in first, so front() below is its record. The first leg is stored in
    // that record alone, seen from the player's side: one goal scored, two conceded.
    for (int team : {vo.myTeam, other}) {
        auto record = std::make_shared<TeamStatusVO>();
        record->id = team;
        record->cupID = kTwoLegCup;
        cup->teamsStatus.push_back(record);
    }
    SimpleRoundRecords firstLeg;
    firstLeg.isHome = false;
    firstLeg.myTeam = vo.myTeam;
    firstLeg.opponentTeam = other;
    firstLeg.myTeamGoals = 1;
    firstLeg.opponentGoals = 2;
    cup->teamsStatus.front()->simpleRoundRecords.push_back(firstLeg);
    vo.cupStatus = {cup};
    // startMatch would pick the week's league fixture, so its steps are repeated here with a cup
    // encounter. The session and the simulator are both given the same one.
    fixture = EncounterVO();
    fixture.team1 = vo.myTeam;
    fixture.team2 = other;
    fixture.cupID = kTwoLegCup;
    LeagueSession::instance().setEvo(fixture);
    match = createMatchObject();
    sim = match->getComponent<MatchSimulator>();
    sim->startMatch(fixture.team1, fixture.team2, vo.myTeam, fixture);
    sim->paused = true;
    // The player's team is team1 here, so its sum is 1 + 1 and the opponent's is 2 + 0.
    sim->result.team1Goals = 1;
    vo.gems = 10;

    UseGTCDView* view = openOffer();
    EXPECT_TRUE(shown("UseGTCDView/Panel/score/aggBox"));
    EXPECT_EQ(text("UseGTCDView/Panel/score/aggBox/agg/aggText"), "2  AGG.  2");
    EXPECT_EQ(text("UseGTCDView/Panel/btns/useBtn/price/gtTxt"), "-5");
    driver->screenshot("match_goal_attempt_offer_second_leg");
    view->onUse();
    // A cup attempt costs five, so ten gems leave five.
    EXPECT_EQ(vo.gems, 5);
}

TEST_F(MatchDayPopups, MatchScreenOffersTheAttemptAtTheWhistleAndListsItsReplays) {
    engine.defineScene("LeagueScene", [](Engine&) {});
    engine.defineScene("KickScene", [](Engine&) {});
    engine.loadScene("LeagueScene");
    driver->frames(1);
    KickScript kicks;  // every moment of the player is missed
    ScriptedKickScene::install(kicks);
    QuickSimulateMatchUtil::initRandom();
    career().gems = 10;
    EncounterVO evo = *AllEncounterUtil::getEncounterVO(career().myTeam, career().round,
                                                        career().myLeagueIndex, true);
    MatchSimulateView* screen = nullptr;
    // How a match runs depends on the random seed, so seeds are tried in turn until one both opens
    // the offer and has a replay to list. A match that does not serve is destroyed, and frames are
    // run before the next is made. Reaching 40 fails the test and so keeps the search finite.
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 40u) << "no seed gave a match the player could still turn";
        Random::seed(seed);
        screen = MatchSimulateView::create(evo);
        ASSERT_NE(screen, nullptr);
        driver->frames(2);
        sim = screen->simulator();
        sim->timeScale = 0.1f;
        ASSERT_TRUE(engine.runUntil([&] { return screen->continueShown(); }, 900.0f));
        engine.runFor(1.0f);
        ASSERT_TRUE(driver->tap("MatchSimulateView/Panel/bottom/continue/continueBtn"));
        // The second stretch can stop in two ways: at the offer, or at the continue button with no
        // offer made. Waiting for either keeps a match without an offer from running into the time
        // limit.
        ASSERT_TRUE(engine.runUntil(
            [&] { return UseGTCDView::instance() || screen->continueShown(); }, 900.0f));
        if (UseGTCDView::instance() && !sim->replays.empty()) break;
        engine.destroy(&screen->gameObject());
        driver->frames(2);
    }
    ASSERT_TRUE(driver->waitForFullScale("UseGTCDView/Panel"));
    // The script also holds the kicks of matches played under earlier seeds, so only the growth
    // from here on tells of the bought attempt.
    size_t attempts = kicks.attempts.size();
    EXPECT_TRUE(driver->tap("UseGTCDView/Panel/btns/useBtn"));
    EXPECT_EQ(career().gems, 7);
    ASSERT_TRUE(engine.runUntil([&] { return screen->continueShown(); }, 900.0f));
    ASSERT_EQ(kicks.attempts.size(), attempts + 1);
    EXPECT_TRUE(kicks.attempts.back().isGT) << "the bought attempt was played";
    engine.runFor(1.0f);
    driver->frames(1);

    ASSERT_TRUE(driver->tap("MatchSimulateView/Panel/bottom/continue/highLightBtn"));
    ASSERT_TRUE(driver->waitForFullScale("HighLightsView/Panel"));
    driver->frames(2);
    auto rows = engine.find("HighLightsView")->getComponentsInChildren<HighLightRender>();
    // One row for each replay the simulator kept, with the bought attempt in the last. The script
    // misses each kick, so that row reads as a miss.
    EXPECT_EQ(rows.size(), sim->replays.size());
    EXPECT_EQ(rows.back()->gameObject().find("statusTxt")->getComponent<UiText>()->text(),
              LM::getText("miss"));
    // The scripted kick scene records nothing: the rows keep the outcome and offer no playback.
    EXPECT_EQ(rows.back()->gameObject().find("timeTxt")->getComponent<UiText>()->text(), "-");
    EXPECT_FALSE(rows.back()->canClick);
    driver->screenshot("match_highlights_over_the_match");
}

// ---- the celebration of a won moment

TEST_F(MatchDayPopups, CelebrationNamesTheMomentWithItsNewCountAndItsAchievements) {
    startMatch();
    // One moment as the flags given to create and the count before it, followed by what must then
    // be seen: the text key, the one lit icon and the achievements unlocked.
    struct Case {
        bool isGoal = false, isPass = false, isDribble = false;
        int before = 0;  // count of this kind in the match so far
        const char* key = nullptr;
        const char* icon = nullptr;
        std::initializer_list<const char*> achievements;
    };
    // A moment with no flag set is an assist, and the dribble flag wins over the goal flag, as the
    // last case shows. Goals unlock something at the first and the third, that is with 0 and 2
    // before them, and the second unlocks nothing.
    const Case cases[] = {
        {true, false, false, 2, "goaladd_", "goalIcon", {"hattrick"}},
        {true, false, false, 0, "goaladd_", "goalIcon", {"firstgoal"}},
        {true, false, false, 1, "goaladd_", "goalIcon", {}},
        {false, false, false, 0, "assistadd_", "assistIcon", {"firstassist"}},
        {false, false, false, 1, "assistadd_", "assistIcon", {}},
        {false, true, false, 4, "passadd_", "passIcon", {}},
        {true, false, true, 0, "dribbleadd_", "dribbleIcon", {}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the comparison below sees only the unlocks of this one
        // moment.
        unlocked.clear();
        // All four counters get the case's number, so one set-up serves each kind of moment.
        sim->result.playerGoals = sim->result.playerAssist = c.before;
        sim->result.passSucess = sim->result.dribbleSucess = c.before;
        ASSERT_NE(GoalOrAssistView::create(c.isGoal, c.isPass, c.isDribble), nullptr);
        driver->frames(2);
        // The counters do not yet include the moment being celebrated, so the text shows one more:
        // with two goals before, it says three.
        EXPECT_EQ(text("GoalOrAssistView/Panel/Text"),
                  LM::getText(c.key, {std::to_string(c.before + 1)}));
        for (const char* icon : {"goalIcon", "assistIcon", "passIcon", "dribbleIcon"})
            EXPECT_EQ(shown(std::string("GoalOrAssistView/Panel/icons/") + icon),
                      std::string(icon) == c.icon)
                << c.key << " " << icon;
        EXPECT_TRUE(unlockedOnly(c.achievements)) << c.key << " after " << c.before;
        if (c.before == 2 && driver->waitForFullScale("GoalOrAssistView/Panel"))
            driver->screenshot("match_goal_popup");
        engine.runFor(GoalOrAssistView::kLifetime + 0.1f);
        driver->frames(1);
        EXPECT_EQ(engine.find("GoalOrAssistView"), nullptr) << "it goes by itself";
    }
}

TEST_F(MatchDayPopups, LateGoalInTheSecondHalfMakesTheKeyMan) {
    startMatch();
    // With one goal already counted, the next is neither the first nor the third. Neither of those
    // achievements can unlock, and the list shows the late goal's alone.
    sim->result.playerGoals = 1;
    GoalOrAssistView::create(true, false, false);
    driver->frames(2);
    EXPECT_TRUE(unlocked.empty()) << "minute 0 of the first half";
    // Lets the first celebration run out, so the next one is judged by itself.
    engine.runFor(GoalOrAssistView::kLifetime + 0.1f);

    sim->DebugToEndOfMatch();  // minute 45 of the second half
    // Paused again after the jump, so the clock stays in the late minute that the achievement
    // depends on.
    sim->paused = true;
    GoalOrAssistView::create(true, false, false);
    driver->frames(2);
    EXPECT_TRUE(unlockedOnly({"keyman"}));
}

TEST_F(MatchDayPopups, CelebrationWithoutAMatchGoesAtOnceAndCrossesTheSceneLoadWithOne) {
    // create still returns a view when no match is running. The view then removes itself within
    // the next frames and unlocks nothing.
    ASSERT_NE(GoalOrAssistView::create(true, false, false), nullptr);
    driver->frames(2);
    EXPECT_EQ(engine.find("GoalOrAssistView"), nullptr);
    EXPECT_TRUE(unlocked.empty());

    // As the kick scene opens it: announced, then the scene changes.
    WonMomentLink::install([](bool g, bool p, bool d) { GoalOrAssistView::create(g, p, d); });
    startMatch();
    engine.defineScene("LeagueScene", [](Engine&) {});
    WonMomentLink::announce(true, false, false);
    WonMomentLink::announce(false, true, false);  // the next moment while the first is up
    engine.loadScene("LeagueScene");
    driver->frames(3);
    // Two moments were announced, yet one view is left after the load. The pass icon below shows
    // that it belongs to the second.
    EXPECT_EQ(engine.findObjectsOfType<GoalOrAssistView>().size(), 1u);
    EXPECT_TRUE(shown("GoalOrAssistView/Panel/icons/passIcon"));
}

// ---- the highlights

TEST_F(MatchDayPopups, HighlightsListReplaysAndTheScorersOfBothTeams) {
    startMatch();
    const LeagueStatusVO& vo = career();
    // The player's club may be on either side, so this flag picks the lists to fill. Each
    // conditional below yields the list itself and not a copy, so the assignment lands in the
    // result.
    bool home = fixture.team1 == vo.myTeam;
    MatchResult& r = sim->result;
    // The player's own goals and assists are counted apart from the lists of computer scorers, and
    // the view has to bring the two together.
    r.playerGoals = 2;
    r.playerAssist = 1;
    // Our side: one computer goal by attacker 0 with an assist by midfielder 1; theirs: two
    // goals by attacker 2, one assist by midfielder 0.
    (home ? r.team1GoalPlayers : r.team2GoalPlayers) = {0};
    (home ? r.team1AssitsPlayers : r.team2AssitsPlayers) = {1};
    (home ? r.team2GoalPlayers : r.team1GoalPlayers) = {2, 2};
    (home ? r.team2AssitsPlayers : r.team1AssitsPlayers) = {0};
    for (int minute : {12, 57}) {
        LeagueReplayData entry;
        entry.replay = std::make_shared<ReplayData>();
        entry.replay->time = minute;
        entry.status = minute == 12 ? LeagueReplayData::kGoal : LeagueReplayData::kMiss;
        sim->replays.push_back(entry);
    }
    ASSERT_NE(HighLightsView::create(sim->replays, sim->result), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("HighLightsView/Panel"));
    EXPECT_EQ(HighLightsView::create(sim->replays, sim->result), nullptr) << "opens once";

    auto replayRows = engine.find("HighLightsView")->getComponentsInChildren<HighLightRender>();
    ASSERT_EQ(replayRows.size(), 2u);
    // Both rows carry the same name, and the path finds the first of them, the goal of minute 12.
    EXPECT_EQ(text("HighLightsView/Panel/mask/list/HighLightRender/timeTxt"), "12'");
    EXPECT_EQ(text("HighLightsView/Panel/mask/list/HighLightRender/statusTxt"),
              LM::getText("goal"));
    EXPECT_FALSE(shown("HighLightsView/Panel/mask/empty"));
    driver->screenshot("match_highlights");

    HighLightsView& view = *HighLightsView::instance();
    EXPECT_FALSE(view.isExpanded());
    EXPECT_FALSE(shown("HighLightsView/Panel/top"));
    EXPECT_TRUE(driver->tap("HighLightsView/Panel/playerBtn"));
    engine.runFor(HighLightsView::kResizeTime + 0.1f);
    driver->frames(1);
    EXPECT_TRUE(view.isExpanded());
    EXPECT_TRUE(shown("HighLightsView/Panel/top"));
    // Both areas at their expanded share, however short the screen.
    HighLightsView::Layout now = view.currentLayout();
    // On a short screen the two areas may be smaller than their full sizes, so the ratio between
    // them is compared and not the heights. What the panel has beyond the two areas must still be
    // the fixed kChrome.
    EXPECT_NEAR(now.scorers / now.replays,
                HighLightsView::kExpanded.scorers / HighLightsView::kExpanded.replays, 1e-3);
    EXPECT_NEAR(now.panel - now.scorers - now.replays, HighLightsView::kChrome, 0.5);

    auto myClub = TeamsConfigProxy::instance().getTeamVOByID(vo.myTeam);
    auto theirs = TeamsConfigProxy::instance().getTeamVOByID(opponent());
    // Each entry holds a name, goals, assists and a team. The two goals of attacker 2 become one
    // entry with a count of 2. The order is written for a home match: the player, then his club's
    // other scorers, then the opponents.
    std::vector<PlayerGoalAndAssitData> want = {
        {vo.myPlayerName, 2, 1, vo.myTeam},           {myClub->attackPlayers[0], 1, 0, vo.myTeam},
        {myClub->middlePlayers[1], 0, 1, vo.myTeam},  {theirs->attackPlayers[2], 2, 0, opponent()},
        {theirs->middlePlayers[0], 0, 1, opponent()},
    };
    // The home side is listed first. When the player is away, turning the list by three moves the
    // two opponents to the front: A B C D E becomes D E A B C.
    if (!home) std::rotate(want.begin(), want.begin() + 3, want.end());
    // The rows come in list order once the list has been laid out.
    driver->frames(2);
    auto rows = engine.find("HighLightsView")->getComponentsInChildren<PlayerHighLightsRender>();
    ASSERT_EQ(rows.size(), want.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row hands out a pointer, so the entries are compared by value, name and counts
        // together.
        EXPECT_EQ(*rows[i]->player(), want[i]) << i;
        EXPECT_EQ(rows[i]->gameObject().find("Text")->getComponent<UiText>()->text(),
                  PlayerHighLightsRender::textOf(want[i]));
    }
    // The player's entry is first in a home match and third after the turn for an away one.
    // Someone with both goals and assists gets the text that names both.
    EXPECT_EQ(PlayerHighLightsRender::textOf(want[home ? 0 : 2]),
              myClub->name + "   " + LM::getText("playerGA_ga", {vo.myPlayerName, "2", "1"}));
    // With no goals, the text names the assist count alone and does not mention a zero.
    EXPECT_EQ(PlayerHighLightsRender::textOf({"Ana", 0, 1, vo.myTeam}),
              myClub->name + "   " + LM::getText("playerGA_a", {"Ana", "1"}));
    driver->screenshot("match_highlights_scorers");

    // Pressed twice within the resize: the second runs back from where the first had got.
    EXPECT_TRUE(driver->tap("HighLightsView/Panel/playerBtn"));
    engine.runFor(0.2f);
    // Taken while the area is shrinking, as the mark that the reversed movement has to grow from.
    float midway = view.currentLayout().scorers;
    EXPECT_GT(midway, 0.0f);
    view.showPlayerView();
    engine.runFor(0.05f);
    EXPECT_GT(view.currentLayout().scorers, midway) << "growing again from the midway size";
    // A whole resize time is enough to reach the full size from the midway point.
    engine.runFor(HighLightsView::kResizeTime);
    EXPECT_TRUE(view.isExpanded());

    driver->back();
    engine.runFor(1.0f);
    driver->frames(1);
    EXPECT_EQ(engine.find("HighLightsView"), nullptr);
}

TEST_F(MatchDayPopups, TappedReplayPlaysInTheKickSceneAndTheHighlightsWaitForTheMatch) {
    engine.defineScene("LeagueScene", [](Engine&) {});
    engine.defineScene("KickScene", [](Engine&) {});
    engine.loadScene("LeagueScene");
    driver->frames(1);
    startMatch();
    LeagueReplayData entry;
    entry.replay = std::make_shared<ReplayData>();
    entry.replay->time = 88;
    entry.status = LeagueReplayData::kAssist;
    ASSERT_NE(HighLightsView::create({entry}, sim->result), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("HighLightsView/Panel"));
    EXPECT_EQ(text("HighLightsView/Panel/mask/list/HighLightRender/timeTxt"), "88'");
    EXPECT_EQ(text("HighLightsView/Panel/mask/list/HighLightRender/statusTxt"),
              LM::getText("assist"));

    GameObject* row = engine.find("HighLightsView/Panel/mask/list/HighLightRender");
    EXPECT_TRUE(driver->tap(*row, Pointer::Touch));
    // Called directly because the panel may no longer take a tap. It must not start a second load
    // on top of the first.
    row->getComponent<HighLightRender>()->onClickRender();  // a second tap: one replay only
    EXPECT_NE(StageLoading::instance(), nullptr);
    // The kick scene is loaded only after this delay, with the loading cover already up. The extra
    // 0.05 s carries the clock past it.
    engine.runFor(HighLightRender::kLoadDelay + 0.05f);
    driver->frames(1);
    EXPECT_EQ(engine.activeScene(), "KickScene");
    EXPECT_TRUE(GameSession::isReplay);
    EXPECT_EQ(ReplayManager::data, entry.replay);
    ASSERT_NE(HighLightsView::instance(), nullptr) << "kept across the load";
    // The view lives on through the load but keeps its panel hidden, so the kick scene is not
    // covered. Loading the league scene again brings the panel back.
    EXPECT_FALSE(shown("HighLightsView/Panel"));

    engine.loadScene("LeagueScene");  // the replay has ended
    driver->frames(2);
    EXPECT_TRUE(shown("HighLightsView/Panel"));
    // Both values are global and outlast the test, so they are put back for the tests that follow.
    GameSession::isReplay = false;
    ReplayManager::data = nullptr;
}

TEST_F(MatchDayPopups, TheHubStaysShutOverAMatchAndItsKick) {
    engine.defineScene("LeagueScene", [](Engine&) {});
    engine.defineScene("KickScene", [](Engine&) {});
    // No match has been started at this point, so the refusal below comes from the kick scene
    // alone.
    engine.loadScene("KickScene");
    driver->frames(1);
    EXPECT_EQ(LeagueMainView::create(), nullptr) << "a screen closing over a kick opens no hub";
    engine.loadScene("LeagueScene");
    driver->frames(1);
    EncounterVO evo = *AllEncounterUtil::getEncounterVO(career().myTeam, career().round,
                                                        career().myLeagueIndex, true);
    MatchSimulateView* screen = MatchSimulateView::create(evo);
    ASSERT_NE(screen, nullptr);
    driver->frames(2);
    EXPECT_EQ(LeagueMainView::create(), nullptr) << "nor over the match being played";
    engine.destroy(&screen->gameObject());
    // The frames let the destroyed screen go before the hub is asked for again.
    driver->frames(2);
    EXPECT_NE(LeagueMainView::create(), nullptr) << "the hub opens once the match has gone";
}

TEST_F(MatchDayPopups, HighlightsOfAGoallessMatchSayWhyTheyAreEmpty) {
    startMatch();
    // No replays are passed in and the result has no scorers, so each of the two areas has to show
    // its own note instead of rows.
    ASSERT_NE(HighLightsView::create({}, sim->result), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("HighLightsView/Panel"));
    HighLightsView::instance()->showPlayerView();
    engine.runFor(HighLightsView::kResizeTime + 0.1f);
    driver->frames(1);
    EXPECT_TRUE(shown("HighLightsView/Panel/top/empty"));
    EXPECT_TRUE(shown("HighLightsView/Panel/mask/empty"));
    EXPECT_TRUE(
        engine.find("HighLightsView")->getComponentsInChildren<PlayerHighLightsRender>().empty());
    driver->screenshot("match_highlights_empty");
}

// ---- man of the match

TEST_F(MatchDayPopups, ManOfTheMatchShowsTheMatchAndPaysItsExperienceOnClose) {
    LeagueStatusVO& vo = career();
    startMatch();
    // Writes the record of the finished match by hand, from the player's side: 3:1, with the
    // award. The star screen reads the career's records, so no match has to be played.
    RoundRecords record;
    record.isHome = fixture.team1 == vo.myTeam;
    record.myTeam = vo.myTeam;
    record.opponentTeam = opponent();
    record.myTeamGoals = 3;
    record.opponentGoals = 1;
    record.isStarMan = true;
    vo.records.push_back(record);
    vo.round = 2;  // the round after the match
    engine.destroy(match);
    driver->frames(1);
    ASSERT_NE(MatchStarView::create(), nullptr);
    ASSERT_TRUE(driver->waitForFullScale("MatchStarView/Panel"));
    EXPECT_EQ(text("MatchStarView/Panel/starTxt"),
              LM::getText("manOfMatch") + " - " + vo.myPlayerName);
    // The career has already moved on to round 2, and the text must name round 1, in which the
    // match was played.
    EXPECT_NE(text("MatchStarView/Panel/matchTxt").find(LM::getText("round_", {"1"})),
              std::string::npos);
    // The first score and name belong to the home side, so the player's three goals stand in the
    // first field at home and in the second away.
    EXPECT_EQ(text(record.isHome ? "MatchStarView/Panel/score/board/s1Txt"
                                 : "MatchStarView/Panel/score/board/s2Txt"),
              "3");
    EXPECT_EQ(
        text(record.isHome ? "MatchStarView/Panel/score/t1Txt" : "MatchStarView/Panel/score/t2Txt"),
        TeamsConfigProxy::instance().getTeamVOByID(vo.myTeam)->name);
    driver->screenshot("match_man_of_the_match");

    int exp = vo.exp;
    // Both numbers are read before the close, which adds the award to the experience. The award is
    // compared with five times the ratio, rounded up.
    int award = MatchStarView::getExpByMan();
    EXPECT_EQ(award, static_cast<int>(std::ceil(MatchStarView::getExpRatio() * 5.0f)));
    EXPECT_TRUE(driver->tap("MatchStarView/Panel/okBtn"));
    // Were this second close to pay as well, the experience would grow by twice the award.
    MatchStarView::instance()->close();  // a second press while it hides
    engine.runFor(1.2f);
    driver->frames(2);
    EXPECT_EQ(vo.exp, exp + award);
    EXPECT_EQ(engine.find("MatchStarView"), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr) << "no skill points wait: the hub opens";
}

TEST_F(MatchDayPopups, WithoutTheAwardTheStarScreenGoesStraightOn) {
    // A default record does not carry the award. create still returns a view, but it moves on to
    // the hub by itself within two frames.
    career().records.push_back(RoundRecords());
    EXPECT_NE(MatchStarView::create(), nullptr);
    driver->frames(2);
    EXPECT_EQ(engine.find("MatchStarView"), nullptr);
    EXPECT_NE(LeagueMainView::instance(), nullptr);
}

TEST_F(MatchDayPopups, StarAwardFollowsTheLeaguesDifficultyAndTheExperienceBoost) {
    const LeagueStatusVO& vo = career();
    auto status = vo.myTeamStatus();
    // The league comes from the team's status when there is one and otherwise from the career's
    // own index. The cast is needed because the table hands out read-only rows, and this test has
    // to vary the difficulty.
    auto* league = const_cast<LeagueVO*>(LeagueConfProxy::instance().getLeagueVOByIndex(
        status ? status->leagueIndex : vo.myLeagueIndex));
    ASSERT_NE(league, nullptr);
    // The row belongs to a table shared by the whole program, so the shipped value is kept and
    // written back at the end. The loop uses EXPECT and not ASSERT, so a failing case still
    // reaches that line.
    int shipped = league->difficulty;
    struct Case {
        int difficulty;
        float boost;
        int award;
    };
    // The boost's share is rounded half to even: 7.5 gives 8, 2.5 gives 2.
    for (const Case& c : {Case{1, 0.0f, 5}, Case{2, 0.0f, 10}, Case{3, 0.0f, 15}, Case{3, 0.5f, 23},
                          Case{1, 0.5f, 7}}) {
        // The base is five for each step of difficulty, and the boost adds its rounded share.
        // Difficulty 3 with 0.5 gives 15 + 8 = 23, and difficulty 1 with 0.5 gives 5 + 2 = 7.
        league->difficulty = c.difficulty;
        LeagueSession::instance().expBoost.expBoost = c.boost;
        EXPECT_EQ(MatchStarView::getExpByMan(), c.award) << c.difficulty << " " << c.boost;
    }
    league->difficulty = shipped;
}

}  // namespace
}  // namespace brv::test
