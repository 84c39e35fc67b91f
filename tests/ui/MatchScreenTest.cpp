// The match screen in the real toolkit (offscreen) on a new career of the shipped world, with a
// scripted kick scene: the scoreboard and clock, the speed button, a moment handed to the kick
// scene and its result coming back, the halves and the continue panel, extra time in a cup
// tie, the aggregate of a second leg, item screens over the match, and the hand-over to the
// round end and on to the result screen.
#include <chrono>
#include <thread>

#include "MatchScreenFixture.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/career/TeamStatusVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/ads/AdMediationService.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/events/MatchEventManager.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "platform/QtTestHost.hpp"
#include "support/ExpectLog.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedAdNetwork.hpp"
#include "support/ScriptedKickScene.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/widgets/list/ScrollListToBottom.hpp"

namespace brv::test {
namespace {

constexpr const char* kView = "MatchSimulateView/";
constexpr float kPartLimit = 900.0f;  // s of stepped time for one part of a match

class MatchScreenTest : public MatchScreenFixture {
protected:
    MatchSimulateView* open(const EncounterVO& evo, uint64_t seed = 3) {
        Random::seed(seed);
        view = MatchSimulateView::create(evo);
        EXPECT_NE(view, nullptr);
        driver->frames(2);
        sim = view ? view->simulator() : nullptr;
        return view;
    }
    std::string text(std::string_view path) const {
        GameObject* object = engine.find(std::string(kView) + std::string(path));
        EXPECT_NE(object, nullptr) << path;
        auto* label = object ? object->getComponent<UiText>() : nullptr;
        return label ? label->text() : std::string();
    }
    bool shown(std::string_view path) const {
        GameObject* object = view->gameObject().find(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    // The clock as it reads once it has caught up with the paused match.
    std::string clockNow() {
        sim->paused = true;
        engine.runFor(0.1f);
        sim->paused = false;
        return text("Panel/top/timeInfo/timeTxt");
    }
    bool canvasVisible() const {
        return view->gameObject().getComponent<UiElement>()->item().visible();
    }
    std::string iconSource() const {
        return view->gameObject()
            .find("Panel/top/timeInfo/accBtn/icon")
            ->getComponent<UiImage>()
            ->source();
    }
    // Stepping without drawing leaves the feed's layout behind: draw, scroll again, then save.
    void screenshotFeed(std::string_view name) {
        driver->frames(2);
        view->gameObject().find("Panel/mask/list")->getComponent<ScrollListToBottom>()->scroll();
        driver->frames(30);
        driver->screenshot(name);
    }
    // Plays until the part ends and the continue panel has come up.
    bool playPart() {
        bool ended = engine.runUntil([this] { return view->continueShown(); }, kPartLimit);
        engine.runFor(1.0f);  // the panel slides in and takes input again
        driver->frames(1);
        return ended;
    }
    // Whether the drawn first half holds one of the player's moments.
    bool firstHalfHasMoment() const {
        for (int minute = 1; minute <= 60; ++minute) {
            const MatchEventVO* vo = sim->eventManager().getMatchEventByTime(minute, true, false);
            if (vo && vo->playerTrigger && vo->attackTeam == sim->myTeam() && !vo->isEndEvent &&
                !vo->isStartEvent)
                return true;
        }
        return false;
    }
    bool tapContinue() {
        return driver->tap("MatchSimulateView/Panel/bottom/continue/continueBtn");
    }
    // Steps with real time passing too: the round-end workers run threads and wait real time.
    bool waitReal(const std::function<bool()>& done, float seconds) {
        auto until = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The round end has run and the result screen is up with the match's result.
    bool atTheResult() {
        return waitReal([] { return MyMatchResultView::instance() != nullptr; }, 20.0f);
    }

    MatchSimulateView* view = nullptr;
    MatchSimulator* sim = nullptr;
};

TEST_F(MatchScreenTest, LeagueMatchFromKickOffThroughTheKickSceneToTheHub) {
    const EncounterVO evo = leagueFixture();
    const int round = career().round;
    int attempts = 0;
    kicks.result = [&](const LevelDataCondition&, MatchSimulator&) {
        return ++attempts == 1 ? goal() : miss();
    };
    // A match whose first half gives the player a moment.
    for (uint64_t seed = 1; open(evo, seed) && !firstHalfHasMoment(); ++seed) {
        ASSERT_LT(seed, 30u);
        engine.destroy(&view->gameObject());
        driver->frames(2);
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(MatchSimulateView::create(evo), nullptr) << "one match at a time";
    EXPECT_EQ(text("Panel/top/team1Icon/nameTxt"),
              TeamsConfigProxy::instance().getTeamVOByID(evo.team1)->name);
    EXPECT_EQ(text("Panel/top/team2Icon/nameTxt"),
              TeamsConfigProxy::instance().getTeamVOByID(evo.team2)->name);
    EXPECT_EQ(
        view->gameObject().find("Panel/top/team2Icon/crest")->getComponent<UiImage>()->source(),
        "crests/" + std::to_string(evo.team2));
    EXPECT_EQ(text("Panel/top/Text"), evo.getName(round));
    EXPECT_FALSE(shown("Panel/totalScore"));
    EXPECT_FALSE(shown("Panel/bottom/continue"));
    EXPECT_EQ(text("Panel/top/timeInfo/timeTxt"), "0'");
    EXPECT_EQ(text("Panel/top/team1Icon/scoreTxt"), "0");
    engine.runFor(0.8f);  // the scoreboard slides in; the screen takes input after it
    driver->frames(1);

    // The speed button turns 0.5 -> 0.1 -> 1 -> 0.5 with its icons; the match ends at 0.1.
    EXPECT_FLOAT_EQ(sim->timeScale, 0.5f);
    EXPECT_EQ(iconSource(), view->fastIcon);
    const std::string accBtn = "MatchSimulateView/Panel/top/timeInfo/accBtn";
    for (auto [speed, icon] : {std::pair{0.1f, view->fastestIcon},
                               {1.0f, view->normalIcon},
                               {0.5f, view->fastIcon},
                               {0.1f, view->fastestIcon}}) {
        ASSERT_TRUE(driver->tap(accBtn));
        EXPECT_FLOAT_EQ(sim->timeScale, speed);
        EXPECT_EQ(iconSource(), icon);
    }
    EXPECT_FLOAT_EQ(MatchSimulateView::lastTimeScale(), 0.1f);

    engine.runUntil([this] { return sim->currentTime() >= 3; }, kPartLimit);
    EXPECT_EQ(clockNow(), std::to_string(sim->currentTime()) + "'");

    // The first moment of the player: the screen hides while the kick scene is up, the match
    // waits however long the attempt takes, and the scripted goal comes back on the scoreboard.
    kicks.hold = true;
    ASSERT_TRUE(
        engine.runUntil([this] { return engine.activeScene() == "KickScene"; }, 3 * kPartLimit));
    engine.runFor(3.0f);
    EXPECT_FALSE(canvasVisible());
    EXPECT_TRUE(sim->isWaitingPlayerOperate());
    const int minute = sim->currentTime();
    kicks.hold = false;
    ASSERT_TRUE(engine.runUntil([this] { return engine.activeScene() == "LeagueScene"; }, 5.0f));
    EXPECT_TRUE(canvasVisible());
    EXPECT_EQ(sim->currentTime(), minute);
    engine.runFor(1.2f);  // the outcome's row, and the new score 0.65 s after a goal's
    const bool home = sim->myTeam() == evo.team1;
    ASSERT_FALSE(kicks.attempts.empty());
    if (isShot(kicks.attempts[0].kickType)) {
        EXPECT_EQ(sim->myTeamGoals(), 1);
        EXPECT_EQ(text(home ? "Panel/top/team1Icon/scoreTxt" : "Panel/top/team2Icon/scoreTxt"),
                  "1");
    } else {
        EXPECT_EQ(sim->result.passSucess + sim->result.dribbleSucess, 1);
    }

    // Between the halves; a second press of the button starts nothing more.
    ASSERT_TRUE(sim->isFirstHalf());
    {
        ASSERT_TRUE(playPart());
        EXPECT_EQ(text("Panel/bottom/continue/continueBtn/Text"), LM::getText("secondHalf"));
        EXPECT_FALSE(shown("Panel/bottom/continue/highLightBtn"));
        ASSERT_TRUE(tapContinue());
        view->onContinue();
        EXPECT_FALSE(view->closing());
        EXPECT_FALSE(sim->isFirstHalf());
        EXPECT_FALSE(view->continueShown());
        engine.runUntil([this] { return sim->currentTime() >= 10; }, kPartLimit);
        EXPECT_EQ(clockNow(), std::to_string(sim->currentTime() + 45) + "'");
    }
    ASSERT_TRUE(playPart());
    EXPECT_FALSE(sim->isFirstHalf());
    EXPECT_EQ(text("Panel/bottom/continue/continueBtn/Text"), LM::getText("continue"))
        << "a league match never goes to extra time";
    EXPECT_TRUE(shown("Panel/bottom/continue/highLightBtn"));
    {
        // With the highlights screen not there yet the button only says how many there are.
        ASSERT_TRUE(driver->tap("MatchSimulateView/Panel/bottom/continue/highLightBtn"));
    }

    // The end: the match object goes after 0.8 s, the week closes, the hub comes back.
    const MatchResult result = sim->result;
    ASSERT_TRUE(tapContinue());
    EXPECT_TRUE(view->closing());
    EXPECT_FALSE(view->gameObject().getComponent<UiElement>()->interactable());
    view->onContinue();  // a second press hands nothing over again
    engine.runFor(0.9f);
    EXPECT_EQ(MatchSimulator::instance(), nullptr);
    EXPECT_EQ(MatchSimulateView::instance(), nullptr);
    ASSERT_TRUE(atTheResult());
    EXPECT_EQ(MyMatchResultView::instance()->result().team1Goals, result.team1Goals);
    EXPECT_EQ(MyMatchResultView::instance()->result().team2Goals, result.team2Goals);
    EXPECT_EQ(career().round, round + 1);
    const auto status = career().myTeamStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->goals, home ? result.team1Goals : result.team2Goals);

    // The speed chosen is where the next match starts, until the program starts again.
    engine.destroy(&MyMatchResultView::instance()->gameObject());
    driver->frames(2);
    ASSERT_NE(open(leagueFixture()), nullptr);
    EXPECT_FLOAT_EQ(sim->timeScale, 0.1f);
    GlobalState::resetAll();
    EXPECT_FLOAT_EQ(MatchSimulateView::lastTimeScale(), 0.5f);
}

TEST_F(MatchScreenTest, BackKeyPressesContinueOnlyOnceThePanelIsUp) {
    ASSERT_NE(open(leagueFixture()), nullptr);
    sim->timeScale = 0.1f;
    driver->back();  // nothing to continue yet
    ASSERT_TRUE(engine.runUntil([this] { return view->continueShown(); }, kPartLimit));
    driver->back();  // the panel is still sliding in
    EXPECT_TRUE(sim->isFirstHalf());
    engine.runFor(1.0f);
    driver->back();
    EXPECT_FALSE(sim->isFirstHalf());
    EXPECT_FALSE(view->continueShown());
    EXPECT_FALSE(view->closing());
}

TEST_F(MatchScreenTest, AnInterstitialIsAskedForAtKickOffAndShownOnlyAfterTheSecondHalf) {
    ScriptedAdNetwork& ads = ScriptedAdNetwork::install();
    AdMediationService::Instance()->SetInterstitialEnabled(true);
    engine.step();  // the network is up
    const int loads = ads.interstitialLoads;
    ASSERT_NE(open(leagueFixture()), nullptr);
    EXPECT_EQ(ads.interstitialLoads, loads + 1);
    ads.interstitialReady = true;
    sim->timeScale = 0.1f;
    ASSERT_TRUE(playPart());
    EXPECT_EQ(ads.interstitialShows, 0) << "not at half time";
    ASSERT_TRUE(tapContinue());
    sim->DebugToEndOfMatch();
    ASSERT_TRUE(playPart());
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_TRUE(view->continueShown()) << "the screen goes on beneath the advert";
}

TEST_F(MatchScreenTest, ClockOfTheSecondHalfReadsETFromMinute46) {
    ASSERT_NE(open(leagueFixture()), nullptr);
    engine.runUntil([this] { return sim->currentTime() >= 2; }, kPartLimit);
    sim->DebugToEndOfMatch();  // the second half from its minute 45
    engine.runUntil([this] { return sim->currentTime() >= 46; }, kPartLimit);
    EXPECT_EQ(clockNow(), "ET");
}

TEST_F(MatchScreenTest, LevelCupTieGoesToExtraTimeAndThenToTheCupsRoundEnd) {
    // The player scores only to draw level, so the tie is often level after ninety minutes.
    kicks.result = [](const LevelDataCondition&, MatchSimulator& m) {
        return m.myTeamGoals() < m.opponentTeamGoals() ? goal() : miss();
    };
    const EncounterVO evo = cupTie(6, 4);  // one leg, the first knockout round
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 40u) << "no seed gave a level tie";
        ASSERT_NE(open(evo, seed), nullptr);
        sim->timeScale = 0.1f;
        ASSERT_TRUE(playPart());
        ASSERT_TRUE(tapContinue());
        ASSERT_TRUE(playPart());
        if (sim->myTeamGoals() == sim->opponentTeamGoals()) break;
        engine.destroy(&view->gameObject());
        driver->frames(2);
    }
    EXPECT_EQ(text("Panel/bottom/continue/continueBtn/Text"), LM::getText("goET"));
    screenshotFeed("match_go_extra_time");
    ASSERT_TRUE(tapContinue());
    EXPECT_TRUE(sim->isExtraMatchTime());
    EXPECT_FALSE(view->continueShown());
    ASSERT_TRUE(engine.runUntil([this] { return sim->currentTime() >= 1; }, kPartLimit));
    EXPECT_EQ(clockNow(), std::to_string(sim->currentTime() + 90) + "'");
    ASSERT_TRUE(playPart());
    EXPECT_NE(sim->myTeamGoals(), sim->opponentTeamGoals()) << "extra time ends with a goal";
    EXPECT_EQ(text("Panel/bottom/continue/continueBtn/Text"), LM::getText("continue"));
    EXPECT_TRUE(shown("Panel/bottom/continue/highLightBtn"));
    screenshotFeed("match_extra_time_end");

    auto cup = CupSimulator::getCupStatusVO(6);
    ASSERT_TRUE(tapContinue());
    EXPECT_TRUE(view->closing());
    ASSERT_TRUE(atTheResult());
    EXPECT_EQ(cup->round, 5) << "the cup's round end closed the round";
    EXPECT_EQ(MatchSimulator::instance(), nullptr);
}

TEST_F(MatchScreenTest, EventMatchHasItsOwnTitleAndEndsWithoutARoundEnd) {
    EncounterVO evo;
    evo.team1 = career().myTeam;
    evo.team2 = otherClub();
    evo.myEventTeam = evo.team1;
    auto event = std::make_shared<EventVO>();
    event->name = "Harbour Lights Trophy";
    evo.eventVO = event;
    const int round = career().round;
    ASSERT_NE(open(evo), nullptr);
    sim->timeScale = 0.1f;
    EXPECT_EQ(text("Panel/top/Text"), "Harbour Lights Trophy");
    EXPECT_FALSE(shown("Panel/totalScore"));
    ASSERT_TRUE(playPart());
    ASSERT_TRUE(tapContinue());
    ASSERT_TRUE(playPart());
    EXPECT_EQ(text("Panel/bottom/continue/continueBtn/Text"), LM::getText("continue"))
        << "an event without extra time ends after ninety minutes, level or not";
    ASSERT_TRUE(tapContinue());
    engine.runFor(0.9f);
    EXPECT_EQ(MatchSimulator::instance(), nullptr);
    EXPECT_EQ(career().round, round) << "an event match closes no week";
    EXPECT_EQ(MyMatchResultView::instance(), nullptr);
}

TEST_F(MatchScreenTest, SecondLegShowsTheAggregateWithTheFirstLeg) {
    struct Case {
        bool homeInFirstLeg;  // the record's myTeam is this match's team1
        bool rightOpponent;
        const char* t1;
        const char* t2;
    };
    for (const Case& c :
         {Case{true, true, "2", "1"}, Case{false, true, "1", "2"}, Case{true, false, "2", "1"}}) {
        career().cupStatus.clear();
        EncounterVO evo = cupTie(5, 8);  // two legs: round 8 is the second leg of a knockout
        auto mine = CupSimulator::getCupStatusVO(5)->teamsStatus.front();
        SimpleRoundRecords leg;
        leg.myTeam = career().myTeam;
        leg.opponentTeam = c.rightOpponent ? evo.team2 : evo.team2 + 1;
        leg.myTeamGoals = 2;
        leg.opponentGoals = 1;
        mine->simpleRoundRecords.push_back(leg);
        if (!c.homeInFirstLeg) std::swap(evo.team1, evo.team2);
        LogCapture log;
        ASSERT_NE(open(evo), nullptr);
        EXPECT_TRUE(shown("Panel/totalScore"));
        EXPECT_EQ(text("Panel/totalScore/t1"), c.t1);
        EXPECT_EQ(text("Panel/totalScore/t2"), c.t2);
        if (c.rightOpponent && c.homeInFirstLeg) {
            engine.runFor(1.5f);  // the scoreboard is in and the aggregate has faded in
            driver->frames(1);
            driver->screenshot("match_second_leg");
        }
        EXPECT_EQ(log.hasError("wrrong opponent !"), !c.rightOpponent);
        engine.destroy(&view->gameObject());
        driver->frames(2);
    }
    // A first leg shows no aggregate.
    career().cupStatus.clear();
    ASSERT_NE(open(cupTie(5, 7)), nullptr);
    EXPECT_FALSE(shown("Panel/totalScore"));
}

TEST_F(MatchScreenTest, ItemScreensPauseAndHideTheMatchButNotInTheKickScene) {
    ASSERT_NE(open(leagueFixture()), nullptr);
    engine.runUntil([this] { return sim->currentTime() >= 2; }, kPartLimit);
    LeagueSession::instance().onItemViewShow.emit();
    EXPECT_TRUE(sim->paused);
    EXPECT_FALSE(canvasVisible());
    const int minute = sim->currentTime();
    engine.runFor(5.0f);
    EXPECT_EQ(sim->currentTime(), minute);
    LeagueSession::instance().onItemViewHide.emit();
    EXPECT_FALSE(sim->paused);
    EXPECT_TRUE(canvasVisible());

    kicks.hold = true;
    ASSERT_TRUE(
        engine.runUntil([this] { return engine.activeScene() == "KickScene"; }, 3 * kPartLimit));
    LeagueSession::instance().onItemViewShow.emit();
    EXPECT_FALSE(sim->paused);
    LeagueSession::instance().onItemViewHide.emit();
    EXPECT_FALSE(canvasVisible()) << "the kick scene keeps the match hidden";
    kicks.hold = false;
    ASSERT_TRUE(engine.runUntil([this] { return engine.activeScene() == "LeagueScene"; }, 5.0f));
    EXPECT_TRUE(canvasVisible());
}

}  // namespace
}  // namespace brv::test
