/*
 * Checks the state of one kick attempt, the commands that start a kick in each mode, and the small
 * helpers that serve the kick scene. The fixture replaces the real scene with one that holds just
 * a session and counts how often it is built, so a test can tell a scene asked for from a scene
 * loaded. Mode, level and the replay flags are static: a start command writes them first, and the
 * scene built some frames later picks them up. Tests therefore set stale values on purpose before
 * a command and then run frames to let loads and destructions happen.
 */
#include <gtest/gtest.h>

#include "base/random/Randomor.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/level/AcademyLevelManager.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/session/CollideBallDetector.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickRandomState.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "kick/session/KickSceneUI.hpp"
#include "kick/session/LeagueKickLink.hpp"
#include "kick/session/StartAcademyCommand.hpp"
#include "kick/session/StartChallengeCommand.hpp"
#include "kick/session/StartLeagueKickCommand.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Counts through pointers into the fixture, because `install` takes over the object and the test
// keeps no access to it.
struct CountingScreens final : KickSceneScreens {
    int* loadings;
    int* tutorialResets;
    CountingScreens(int* l, int* t) : loadings(l), tutorialResets(t) {}
    void openLoading() override { ++*loadings; }
    void resetDribbleTutorial() override { ++*tutorialResets; }
};

class KickSessionTest : public testing::Test {
protected:
    KickSessionTest() {
        // The count goes up inside the build function, so it grows when the scene is really built
        // and not when a command merely asks for it.
        engine.defineScene("KickScene", [this](Engine& e) {
            ++kickLoads;
            e.createObject("session")->addComponent<GameSession>();
        });
        engine.defineScene("LeagueScene", [](Engine&) {});
        KickSceneScreens::install(std::make_unique<CountingScreens>(&loadings, &tutorialResets));
    }
    // Runs until the kick scene has been built once more.
    bool runUntilKickLoads() {
        // Compared with the count at the time of the call, so it also works after earlier loads.
        // If no build comes within the limit the result is false.
        const int before = kickLoads;
        return engine.runUntil([&] { return kickLoads > before; }, 2.0f);
    }

    Engine engine;
    int kickLoads = 0;
    int loadings = 0;
    int tutorialResets = 0;
};

TEST_F(KickSessionTest, LivesClampAndEverySetTellsTheListenersOnce) {
    GameSession* s = engine.createObject("s")->addComponent<GameSession>();
    int calls = 0;
    s->onLifeChangeHander.push_back([&] { ++calls; });
    // Lives stay within 0 and 3: 5 is stored as 3 and -1 as 0. The second 2 changes nothing but
    // still calls the listener, which makes four calls for four sets.
    for (auto [set, stored] : {std::pair{5, 3}, {-1, 0}, {2, 2}, {2, 2}}) {
        s->setLife(set);
        EXPECT_EQ(s->life(), stored);
    }
    EXPECT_EQ(calls, 4);
    // The reset fills the lives up without telling the listeners, so the count stays at four. A
    // display that relies on the listener does not hear of it.
    GameSession::resetLife();
    EXPECT_EQ(s->life(), GameSession::maxLife());
    EXPECT_EQ(calls, 4);
}

// The first listener empties the list while it is being run from it. Walking the live list would
// destroy the running function and invalidate the loop, so `setLife` has to call from a copy. The
// price is that a listener removed during a call is still called that once.
TEST_F(KickSessionTest, AListenerMayLeaveWhileTheListIsCalled) {
    GameSession* s = engine.createObject("s")->addComponent<GameSession>();
    int later = 0;
    s->onLifeChangeHander.push_back([s] { s->onLifeChangeHander.clear(); });
    s->onLifeChangeHander.push_back([&] { ++later; });
    s->setLife(1);
    EXPECT_EQ(later, 1);  // called from the copy taken before the first call
    s->setLife(2);
    EXPECT_EQ(later, 1);
}

TEST_F(KickSessionTest, WinAndLossKeepTheirFirstStampAndSurviveAReset) {
    GameSession* s = engine.createObject("s")->addComponent<GameSession>();
    // Lets the clock move off zero, so that a real stamp can be told from an unset one.
    engine.runFor(0.5f);
    s->setIsWin(true);
    const float first = s->winTime;
    EXPECT_GT(first, 0.0f);
    // More time passes before the flag is dropped and raised again; a second stamp would differ
    // from the first by about half a second.
    engine.runFor(0.5f);
    s->setIsWin(false);
    s->setIsWin(true);
    EXPECT_EQ(s->winTime, first);
    s->setIsLose(true);
    s->passNum = 2;
    s->shooted = s->hitKeeper = s->superPower = true;
    s->powerPercent = 0.8f;
    // The reset clears what belongs to the shot, such as the keeper hit and the power, but keeps
    // the result and the pass count. Code that needs a clean result must start a new session
    // instead.
    s->reset();
    EXPECT_TRUE(s->isWin());
    EXPECT_TRUE(s->isLose());
    EXPECT_EQ(s->passNum, 2);
    EXPECT_FALSE(s->shooted || s->hitKeeper || s->superPower || s->hitSomthing());
    EXPECT_EQ(s->powerPercent, 0.0f);
}

TEST_F(KickSessionTest, ANewSceneReplacesTheKeptSessionButAReplayKeepsIt) {
    GameObject* kept = engine.createObject("kept");
    GameSession* old = kept->addComponent<GameSession>();
    EXPECT_EQ(GameSession::instance, old);
    // Marks the attempt's session to be kept, so the session created during the replay gives way
    // to it and its own object is gone after the next frame.
    GameSession::keepForReplay();
    GameSession::isReplay = true;
    engine.createObject("replay")->addComponent<GameSession>();
    engine.runFrames(1);
    EXPECT_EQ(GameSession::instance, old);
    EXPECT_EQ(engine.find("replay"), nullptr);

    GameSession::isReplay = false;
    // Allows the level handed to the component, here 7, to become the session's level.
    GameSession::canUseForceLevel = true;
    GameSession* fresh = engine.createObject("live")->addComponent<GameSession>(7);
    engine.runFrames(1);
    EXPECT_EQ(GameSession::instance, fresh);
    EXPECT_EQ(engine.find("kept"), nullptr);
    EXPECT_EQ(GameSession::level(), 7);
    // Destroying the current session's object also clears `instance`, so later code finds null and
    // not a dangling pointer.
    engine.destroy(engine.find("live"));
    engine.runFrames(1);
    EXPECT_EQ(GameSession::instance, nullptr);
}

TEST_F(KickSessionTest, AReplayFromAListEndsASessionLeftByAnEarlierInstantReplay) {
    engine.createObject("attempt")->addComponent<GameSession>();
    GameSession::keepForReplay();
    GameSession::isReplay = true;
    engine.createObject("instant replay")->addComponent<GameSession>();
    engine.runFrames(1);
    ASSERT_NE(GameSession::instance, nullptr) << "the instant replay plays on the attempt's";
    // Later, a highlight of the match: its referee must find no attempt to hand back.
    engine.createObject("highlight")->addComponent<GameSession>();
    engine.runFrames(1);
    // One `keepForReplay` serves one replay. The second replay session comes without a new call,
    // so the kept attempt is ended, and the newcomer does not take its place either: `instance` is
    // null.
    EXPECT_EQ(GameSession::instance, nullptr);
    EXPECT_EQ(engine.find("attempt"), nullptr);
    GameSession::isReplay = false;
}

TEST_F(KickSessionTest, ChallengeEntersBehindTheOverlayOnceThenAtOnce) {
    GameSession::isReplay = true;
    GameSession::challengeResult = {true, true};
    // The argument is a page, not a level: page 2 starts at level 6 and page 1 at level 1. The
    // replay flag and the results set above are leftovers that the command has to clear.
    StartChallengeCommand().excute(2);
    EXPECT_EQ(GameSession::mode, GameMode::CHALLANGE);
    EXPECT_EQ(GameSession::level(), 6);
    EXPECT_FALSE(GameSession::isReplay || GameSession::canUseForceLevel);
    EXPECT_TRUE(GameSession::challengeResult.empty());
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(tutorialResets, 1);
    // The command only opens the overlay; the scene is built in a later frame.
    EXPECT_EQ(kickLoads, 0);
    ASSERT_TRUE(runUntilKickLoads());

    // The second entry opens no overlay, so `loadings` stays at 1 and a single frame is enough to
    // build the scene.
    StartChallengeCommand().excute(1);
    engine.runFrames(1);
    EXPECT_EQ(kickLoads, 2);
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(GameSession::level(), 1);
}

TEST_F(KickSessionTest, AChallengePageWithoutLevelsChangesNothing) {
    test::LogCapture log;
    // Set to another mode first, so that a command which wrote its mode before finding the page
    // empty would be noticed.
    GameSession::mode = GameMode::LEAGUE;
    StartChallengeCommand().excute(40);
    EXPECT_TRUE(log.hasError("page 40"));
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    engine.runFor(0.5f);
    EXPECT_EQ(kickLoads, 0);
}

TEST_F(KickSessionTest, LeagueKickLeavesTheMatchBullEyeFlagsAndHidesTheArcadeRecord) {
    GameSession::shownBullEye = GameSession::haveBullEye = true;
    GameSession::retryTime = 2;
    GameSession::goalNum = 4;
    AcademyLevelManager::getLevelData(1);
    // Kept from before the command and compared with a new request afterwards: a different result
    // means the level was made anew.
    const auto academyLevel = AcademyLevelManager::getLevelData(1);
    StartLeagueKickCommand().excute(false);
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    EXPECT_EQ(GameSession::level(), 1);
    // These two flags last for a whole match, so a single kick must not touch them.
    // `LeagueKickLink::initSession` clears them when the match begins.
    EXPECT_TRUE(GameSession::shownBullEye && GameSession::haveBullEye);
    EXPECT_TRUE(GameSession::shownArcadeNewRecord);
    EXPECT_EQ(GameSession::retryTime, 0);
    EXPECT_EQ(GameSession::goalNum, 0);
    EXPECT_NE(AcademyLevelManager::getLevelData(1), academyLevel);  // the academy was forgotten
    // Already true when the command returns, before any frame has run to build the scene.
    EXPECT_TRUE(GameSession::kickSceneLoadedBefore);
    EXPECT_TRUE(runUntilKickLoads());
    EXPECT_EQ(loadings, 1);
}

TEST_F(KickSessionTest, TheMatchLinkClearsTheMatchFlagsAndStartsALeagueKickOfTheChance) {
    LeagueKickLink link;
    GameSession::retryTime = 1;
    GameSession::shownBullEye = GameSession::haveBullEye = true;
    // Clears what belongs to the match, once, ahead of its attempts. `startAttempt` then makes the
    // level from the chance and enters the kick scene, so the level is there before the scene
    // needs it.
    link.initSession();
    EXPECT_EQ(GameSession::retryTime, 0);
    EXPECT_FALSE(GameSession::shownBullEye || GameSession::haveBullEye);
    LevelDataCondition chance;
    chance.kickType = KickType::FREEKICK;
    link.startAttempt(chance);
    ASSERT_NE(LeagueLevelManager::current(), nullptr);
    EXPECT_TRUE(LeagueLevelManager::current()->isFreeKick());
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    EXPECT_TRUE(runUntilKickLoads());
}

TEST_F(KickSessionTest, AcademyStampsTheDailyKickUnlessItIsPractice) {
    // The test shares this object with the save, so a stamp written by the command can be read
    // here directly.
    auto career = std::make_shared<LeagueStatusVO>();
    CookieForLeague::setCurrentLeagueData(career);
    GameSession::hitBullEyeNum = 3;
    GameSession::shownBullEye = true;
    LeagueSession::instance().isPracticeForCoinKick = true;
    StartAcademyCommand().excute();
    // Practice leaves the daily stamp at zero, yet the bull's-eye count and flag are reset as for
    // any academy run.
    EXPECT_EQ(career->lastTrainTime, 0.0);
    EXPECT_EQ(GameSession::mode, GameMode::ACADEMY);
    EXPECT_EQ(GameSession::hitBullEyeNum, 0);
    EXPECT_FALSE(GameSession::shownBullEye);

    LeagueSession::instance().isPracticeForCoinKick = false;
    StartAcademyCommand().excute();
    EXPECT_GT(career->lastTrainTime, 0.0);
    EXPECT_TRUE(runUntilKickLoads());
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

TEST_F(KickSessionTest, SceneObjectsAreFoundByTagAndAMissingKeeperStaysMissing) {
    GameObject* ball = engine.createObject("ball");
    ball->setTag("ball");
    GameObject* door = engine.createObject("door");
    door->setTag("door");
    // The ball and the door are tagged before the first lookup. Order matters here, because a
    // search that finds nothing is remembered too.
    engine.createObject("cache")->addComponent<KickSceneObjects>();
    EXPECT_EQ(KickSceneObjects::ball(), ball);
    EXPECT_EQ(KickSceneObjects::door(), door);
    EXPECT_EQ(KickSceneObjects::keeper(), nullptr);
    GameObject* late = engine.createObject("keeper");
    late->setTag("keeper");
    EXPECT_EQ(KickSceneObjects::keeper(), nullptr);  // searched once, for the whole scene
    // A new scene drops what was remembered: the keeper, missing before, is now found, and the old
    // ball is no longer handed out.
    engine.loadScene("LeagueScene");
    engine.runFrames(1);
    GameObject* keeper = engine.createObject("keeper");
    keeper->setTag("keeper");
    EXPECT_EQ(KickSceneObjects::keeper(), keeper);
    EXPECT_EQ(KickSceneObjects::ball(), nullptr);
}

TEST_F(KickSessionTest, TheControlsHideInAReplay) {
    GameObject* live = engine.createObject("live");
    live->addComponent<KickSceneUI>();
    // Raised between the two objects, so only the second is created during a replay. No frame is
    // run: the object is already inactive when `addComponent` returns.
    GameSession::isReplay = true;
    GameObject* replay = engine.createObject("replay");
    replay->addComponent<KickSceneUI>();
    EXPECT_TRUE(live->activeSelf());
    EXPECT_FALSE(replay->activeSelf());
}

TEST_F(KickSessionTest, AFigureTriggerNotesItsFigureOnlyForTheBallInPlay) {
    GameSession* s = engine.createObject("s")->addComponent<GameSession>();
    GameObject* figure = engine.createObject("figure");
    figure->addComponent<APlayer>();
    GameObject* trigger = engine.createObject("trigger");
    // The detector sits on a child object, while the noted figure is the parent that carries
    // `APlayer`. The trigger calls below are made by hand, without running the physics.
    trigger->setParent(figure);
    auto* detector = trigger->addComponent<CollideBallDetector>();
    GameObject* ball = engine.createObject("ball");
    ball->setTag("ball");
    auto* ballCollider = ball->addComponent<SphereCollider>();
    GameObject* other = engine.createObject("other");
    auto* otherCollider = other->addComponent<SphereCollider>();

    detector->onTriggerEnter(*ballCollider);  // not kicked yet
    EXPECT_EQ(s->lastHitBallPlayer.get(), nullptr);
    s->shooted = true;
    detector->onTriggerEnter(*otherCollider);
    EXPECT_EQ(s->lastHitBallPlayer.get(), nullptr);
    detector->onTriggerEnter(*ballCollider);
    EXPECT_EQ(s->lastHitBallPlayer.get(), figure);

    // Emptied first, or the figure noted by the previous call would hide what this one does.
    s->lastHitBallPlayer = nullptr;
    engine.createObject("loose")->addComponent<CollideBallDetector>()->onTriggerEnter(
        *ballCollider);
    EXPECT_EQ(s->lastHitBallPlayer.get(), nullptr);  // outside any figure
}

TEST_F(KickSessionTest, TheCareersStateStartsTheKickScenesSequences) {
    EXPECT_FALSE(KickRandomState::sum().has_value());  // no career: a fresh draw each time

    auto career = std::make_shared<LeagueStatusVO>();
    career->myTeam = 7;
    career->round = 5;
    career->totalWeeks = 40;
    CookieForLeague::setCurrentLeagueData(career);
    KickRandomState::install();
    // Round 5 plus 40 weeks gives 45; the team number is not part of it while no match is set.
    EXPECT_EQ(KickRandomState::sum(), 45);
    EXPECT_EQ(Randomor::randomSeed(), 45);
    // 470 + 45 = 515, which wraps at 500 to 15.
    Randomor::startValue = 470;  // the sum wraps at the table's size
    EXPECT_EQ(Randomor::randomSeed(), 15);
    Randomor::startValue = 0;

    EncounterVO match;
    match.team1 = 7;
    match.team2 = 9;
    match.leagueIndex = "1";
    LeagueSession::instance().setEvo(match);
    // Read once and used in every sum below, so the match's value has to stay the same however
    // often it is asked for.
    const int drawn = LeagueSession::instance().randomValue();
    EXPECT_EQ(KickRandomState::sum(), 45 + 7 + drawn);

    // The academy adds its level, 3, on top. Back in the league the level is still 3 but no longer
    // counts, so the sum falls back to the match's own.
    GameSession::mode = GameMode::ACADEMY;
    GameSession::setLevel(3);
    EXPECT_EQ(KickRandomState::sum(), 45 + 7 + drawn + 3);
    GameSession::mode = GameMode::LEAGUE;  // the level counts in the academy only
    EXPECT_EQ(KickRandomState::sum(), 45 + 7 + drawn);
}

}  // namespace
}  // namespace brv
