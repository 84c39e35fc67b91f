// Leaving a playback: the replay shown to its end, or the back key, hands the attempt on to its
// result step; a replay from the lists goes back to the career scene.
#include <gtest/gtest.h>

#include "replay/ReplayScene.hpp"
#include "support/ExpectLog.hpp"
#include "ui/replay/ReplayUI.hpp"

namespace brv::test {
namespace {

// The kick scene as the game builds it, with the controls; the career scene stays empty.
void withControls(RecordedScene& s) {
    s.engine.defineScene(KickSceneEntry::kKickScene,
                         [](Engine& e) { ReplayManager::buildScene(e)->addComponent<ReplayUI>(); });
    s.engine.defineScene("LeagueScene", [](Engine& e) { e.createObject("leagueScene"); });
}

// A won challenge attempt with some recorded frames, then its instant replay.
ReplayManager& replayAWonAttempt(RecordedScene& s) {
    withControls(s);
    s.engine.runFrames(10);
    s.session().isPlayingAni = true;
    s.engine.runFrames(40);
    s.session().setIsWin(true);
    s.session().isEnd = true;
    s.engine.runFrames(5);
    return s.playBack(ReplayManager::data);
}

TEST(ReplayUI, AReplayShownToItsEndHandsTheAttemptToItsResult) {
    RecordedScene s;
    const int level = GameSession::level();
    ReplayManager& player = replayAWonAttempt(s);
    ASSERT_TRUE(player.replaying());
    s.engine.runFrames(10);
    EXPECT_TRUE(GameSession::isReplay) << "still playing";
    s.engine.runFrames(120);
    EXPECT_FALSE(GameSession::isReplay);
    EXPECT_EQ(GameSession::level(), level + 1) << "the result step ran: on to the next level";
    ASSERT_NE(ReplayManager::instance, nullptr);
    EXPECT_FALSE(ReplayManager::instance->replaying()) << "the next attempt is live";
}

TEST(ReplayUI, TheBackKeyLeavesAtOnceAndAListsReplayReturnsToTheCareer) {
    RecordedScene s;
    GameSession::mode = GameMode::REPLAY;
    ReplayManager& player = replayAWonAttempt(s);
    ASSERT_TRUE(player.replaying());
    s.input().keyDown(Key::Escape);
    s.engine.runFrames(5);
    EXPECT_FALSE(GameSession::isReplay);
    EXPECT_TRUE(s.engine.find("leagueScene"));
}

TEST(ReplayUI, AnAttemptWithoutRecordingLeavesAtOnce) {
    RecordedScene s;
    withControls(s);
    GameSession::mode = GameMode::LEAGUE;
    LogCapture log;
    s.playBack(nullptr);  // a highlight whose attempt was not recorded
    s.engine.runFrames(5);
    EXPECT_FALSE(GameSession::isReplay);
}

}  // namespace
}  // namespace brv::test
