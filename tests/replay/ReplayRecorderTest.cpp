// The recorder's limits and the player's clocks and events, in the headless kick scene.
#include <gtest/gtest.h>

#include "ReplayFolder.hpp"
#include "ReplayScene.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/WindPanel.hpp"
#include "kick/bulleye/BullEyes.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/visual/ClothManager.hpp"
#include "replay/record/ReplayRecording.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// The frame list is held by reference, so it shows what the recorder stores as the engine steps.
// One long step and 999 normal ones give 1000 chances to store after the ball is in play, so the
// list must stop growing at 901, about 15 s at 60 frames a second.
TEST(ReplayRecorder, StoresAtMost901FramesOfWhatIsWorthRecording) {
    RecordedScene s;
    s.engine.runFrames(30);
    EXPECT_TRUE(s.recorder->recording());
    EXPECT_TRUE(ReplayManager::data->frames.empty()) << "nothing before the ball is in play";
    s.session().isPlayingAni = true;
    // The step is 250 ms, but the stored interval is cut to 100. The normal step after it is 16.67
    // ms and is stored as the whole number 16.
    s.engine.step(0.25f);  // a hitch
    s.engine.runFrames(999);
    const auto& frames = ReplayManager::data->frames;
    ASSERT_EQ(frames.size(), 901u);
    EXPECT_EQ(frames[0].interval, 100) << "a hitch is stored as 100 ms";
    EXPECT_EQ(frames[1].interval, 16);

    // What the referee hands the match.
    ReplayRecording recording;
    // The recording hands out the same object that the manager holds, so a minute set through it
    // below shows up in the manager's data.
    EXPECT_EQ(recording.replay(), ReplayManager::data);
    EXPECT_EQ(recording.frames(), 901);
    recording.setMinute(57);
    EXPECT_EQ(ReplayManager::data->time, 57);
}

// The session and the replay are compared by identity, not by content: the scene load that R
// causes must carry both over. Holding the replay in a local shared pointer also keeps the object
// alive for that comparison.
TEST(ReplayRecorder, TheRKeyPlaysTheAttemptAgainWithItsSession) {
    RecordedScene s;
    s.engine.runFrames(10);
    s.session().isPlayingAni = true;
    s.engine.runFrames(40);
    GameSession* session = GameSession::instance;
    const auto recorded = ReplayManager::data;
    s.input().keyDown(Key::R);
    s.engine.runFrames(3);
    ASSERT_TRUE(GameSession::isReplay);
    EXPECT_EQ(GameSession::instance, session) << "the attempt's session is kept";
    ASSERT_NE(ReplayManager::instance, nullptr);
    EXPECT_TRUE(ReplayManager::instance->replaying()) << "the scene was loaded again to play";
    EXPECT_EQ(ReplayManager::data, recorded);
    EXPECT_FALSE(ReplayManager::instance->recording()) << "a replay records nothing";
}

// The decision is made between two steps, so the frame count taken just before it is exact. The
// 300 frames that follow are 5 s, well past the limit, which proves that recording stopped by
// itself.
TEST(ReplayRecorder, StopsTwoAndAHalfSecondsAfterTheAttemptIsDecided) {
    RecordedScene s;
    s.engine.runFrames(10);
    s.session().isPlayingAni = true;
    s.engine.runFrames(20);
    const size_t before = ReplayManager::data->frames.size();
    s.session().setIsWin(true);
    const double decided = s.engine.clock().time;
    s.engine.runFrames(300);
    const size_t after = ReplayManager::data->frames.size() - before;
    EXPECT_LE(after, static_cast<size_t>(ReplayManager::kRecordAfterEnd * 60.0f));
    // One frame of slack covers where the limit falls between two steps: at 2.5 s, 149 or 150 more
    // frames are accepted.
    EXPECT_GE(after, static_cast<size_t>(ReplayManager::kRecordAfterEnd * 60.0f) - 1);
    (void)decided;
    int wins = 0;
    for (const auto& e : ReplayManager::data->events) {
        if (e.type != ReplayEventData::kWin) continue;
        ++wins;
        // An event points at the newest stored frame, and indices start at 0: with 20 frames
        // stored, the win belongs to frame 19.
        EXPECT_EQ(e.frame, static_cast<int>(before) - 1);
    }
    EXPECT_EQ(wins, 1);
    // The kicker stands at the ball of a free kick.
    const auto& mates = s.session().teamMates;
    const auto holder = std::find(mates.begin(), mates.end(), s.session().HoldingBallTeamMate());
    // The kicker is stored as an index into the teammates, or -1 when the ball holder is not among
    // them.
    EXPECT_EQ(ReplayManager::data->goalMan, holder == mates.end() ? -1 : holder - mates.begin());
}

TEST(ReplayRecorder, APassOrDribbleLevelRecordsNothingAndKeepsThePreviousReplay) {
    GameSession::mode = GameMode::CHALLANGE;
    int level = -1;
    // The search ends at the first match because the loop condition also tests that no level has
    // been found yet.
    for (int n = 1; n <= 60 && level < 0; ++n)
        if (auto l = LevelManager::instance().getDataByLevel(n); l && l->isPassOrDribble())
            level = n;
    ASSERT_GT(level, 0);
    const auto previous = sampleReplay(3);
    // The older replay is put in place before the scene is built, so a recorder that replaced it
    // on start would be caught too. The manager still holds it at the end, while the recording
    // handed to the match is null.
    ReplayManager::data = previous;
    RecordedScene s(level);
    s.session().isPlayingAni = true;
    s.engine.runFrames(30);
    EXPECT_FALSE(s.recorder->recording());
    EXPECT_EQ(ReplayManager::data, previous);
    EXPECT_EQ(ReplayRecording().replay(), nullptr) << "the match keeps no recording of it";
}

TEST(ReplayRecorder, EventsCarryTheFrameBeforeTheMomentAndStopAtAHundred) {
    RecordedScene s;
    s.engine.runFrames(10);
    Ball* ball = KickSceneObjects::ball()->getComponent<Ball>();
    s.session().isPlayingAni = true;
    s.engine.runFrames(3);
    // The 999 sent with the event is not what gets stored; the recorder works out the frame from
    // its own count. Three frames are stored here, so switching the power on gives 3 - 2 = 1. Two
    // frames later there are five, and the next two events give 5 - 1 = 4.
    ball->replayEvent.emit({BallReplayEvent::kSuperPowerOn, 999, "", 1.0f});
    s.engine.runFrames(2);
    ball->replayEvent.emit({BallReplayEvent::kSuperPowerOff, 999, "", 1.0f});
    ball->replayEvent.emit({BallReplayEvent::kSound, 999, "netHitBallSound", 0.4f});
    const auto& events = ReplayManager::data->events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 1) << "the trail starts two frames back";
    EXPECT_EQ(events[1].frame, 4);
    EXPECT_FALSE(events[1].sound);
    EXPECT_EQ(events[2].frame, 4);
    EXPECT_EQ(events[2].sound, "netHitBallSound");
    EXPECT_EQ(events[2].soundVol, 0.4f);
    // Three events are already in the list, so 97 of these 200 are taken and the other 103 are
    // dropped.
    for (int i = 0; i < 200; ++i) ReplayManager::addEvent({ReplayEventData::kSound, i});
    EXPECT_EQ(events.size(), 100u);
}

// A replay whose ball moves 1 m along x each frame, so the frame shown reads off the ball.
std::shared_ptr<ReplayData> countingReplay(int frames, int interval = 16) {
    // The other figures keep their sample poses. Only the ball's place and the intervals are
    // overwritten, so that frame 12 puts the ball at x = 12.
    auto d = sampleReplay(frames);
    for (int i = 0; i < frames; ++i) {
        d->frames[static_cast<size_t>(i)].ball->pos = {static_cast<float>(i), 0.11f, 10.0f};
        d->frames[static_cast<size_t>(i)].interval = interval;
    }
    return d;
}
int shownFrame(ReplayManager& p) {
    // Rounding to the nearest whole number keeps a small float error from reading as the frame
    // before.
    return static_cast<int>(std::lround(p.ballForReplay()->transform().position().x));
}

TEST(ReplayPlayer, AKickEventShowsItsFrameThenSkipsOne) {
    RecordedScene s;
    auto d = countingReplay(40);
    d->events.push_back({ReplayEventData::kKick, 10});
    ReplayManager::rawData = "";  // a file was loaded in this run: one frame a rendered frame
    ReplayManager& p = s.playBack(d);
    // A step shows the current frame and then moves on, so the first step after this still shows
    // 9. The kick's frame 10 comes next, and 11 is left out.
    p.setCurrentFrame(9);
    s.engine.step();
    EXPECT_EQ(shownFrame(p), 9);
    s.engine.step();
    EXPECT_EQ(shownFrame(p), 10);
    EXPECT_TRUE(s.engine.find("ShootEffect")) << "the shot effect shows at the ball";
    s.engine.step();
    EXPECT_EQ(shownFrame(p), 12);
}

TEST(ReplayPlayer, AtTheLastFrameItPausesThenStartsAgain) {
    RecordedScene s;
    ReplayManager::rawData = "";
    ReplayManager& p = s.playBack(countingReplay(30));
    // Two steps show frames 28 and 29, and reaching 29 sets the pause. Two more steps are about
    // 0.033 s, still inside the hold; three further ones bring it to about 0.083 s, so playback
    // has begun again from the start.
    p.setCurrentFrame(28);
    s.engine.runFrames(2);
    EXPECT_EQ(shownFrame(p), 29);
    EXPECT_TRUE(p.paused);
    EXPECT_EQ(p.currentFrame(), 29);
    s.engine.runFrames(2);
    EXPECT_EQ(shownFrame(p), 29) << "held while paused";
    s.engine.runFrames(3);  // past 0.05 s
    EXPECT_FALSE(p.paused);
    // The current frame may be one ahead of the shown one, because it moves on after showing.
    // Hence the limits of 2 and 1.
    EXPECT_LE(p.currentFrame(), 2);
    EXPECT_LE(shownFrame(p), 1);
}

TEST(ReplayPlayer, ScrubbingPlaysNoSoundWhilePlayingPlaysItOnce) {
    RecordedScene s;
    // The listener is set up before the scene loads; its manager object is marked to survive the
    // load.
    auto plays = s.listen();
    auto d = countingReplay(40);
    d->events.push_back({ReplayEventData::kSound, 20, "barHitBallSound", 0.5f});
    d->events.push_back({ReplayEventData::kSound, 21, "noSuchSound", 1.0f});
    ReplayManager::rawData = "";
    ReplayManager& p = s.playBack(d);
    // Whatever was heard while the scene loaded is dropped, so that the counts below belong to the
    // playback alone.
    plays->clear();
    p.paused = true;
    p.isDraging = true;
    // Frames 15 to 24 cross both sound events while dragging. The same stretch is then played from
    // 15 in ten steps, where the known clip must be heard exactly once.
    for (int v = 15; v < 25; ++v) p.setCurrentFrame(v);
    EXPECT_TRUE(plays->empty());
    p.isDraging = false;
    p.setCurrentFrame(15);
    p.paused = false;
    s.engine.runFrames(10);
    ASSERT_EQ(plays->size(), 1u) << "an unknown clip plays nothing";
    EXPECT_EQ((*plays)[0].clip, "barHitBallSound");
}

TEST(ReplayPlayer, ATargetHangsUntilItsHitFrameEveryTimeThatFrameComesRound) {
    RecordedScene s;
    auto d = countingReplay(60);
    d->bullEyePos = {1.0f, 1.5f, 50.5f};
    d->events.push_back({ReplayEventData::kBullEyeHit, 40});
    ReplayManager::rawData = "";
    ReplayManager& p = s.playBack(d);
    ASSERT_TRUE(BullEyes::instance);
    const GameObject* eye = BullEyes::instance->visibleBullEye.get();
    ASSERT_TRUE(eye);
    p.paused = true;
    // Setting the frame updates the scene at once, without an engine step, and the pause keeps
    // playback from moving it. The last pair goes back from 41 to 10 to show that the target's
    // state follows the frame and is not a one-time switch.
    for (const auto& [frame, shown] : {std::pair{39, true}, {40, false}, {41, false}, {10, true}}) {
        p.setCurrentFrame(frame);
        EXPECT_EQ(eye->activeSelf(), shown) << "at frame " << frame;
    }

    d->events.clear();  // a target that was never hit is not shown
    // Loading the scene again replaces its objects, so the target is fetched anew from the
    // instance instead of through the earlier pointer.
    ReplayManager& again = s.playBack(d);
    again.setCurrentFrame(5);
    ASSERT_TRUE(BullEyes::instance && BullEyes::instance->visibleBullEye.get());
    EXPECT_FALSE(BullEyes::instance->visibleBullEye->activeSelf());
}

TEST(ReplayPlayer, WithoutAFileLoadedFramesFollowTheirRecordedIntervals) {
    RecordedScene s;
    ReplayManager::rawData.reset();
    ReplayManager& p = s.playBack(countingReplay(60, 100));
    const int start = shownFrame(p);
    // With 100 ms intervals, 60 steps of 1/60 s are worth about ten stored frames. Advancing one
    // stored frame a step would go far beyond the upper bound.
    s.engine.runFrames(60);  // one second
    const int advanced = shownFrame(p) - start;
    EXPECT_GE(advanced, 7);
    EXPECT_LE(advanced, 10) << "about one frame each 0.1 s";
}

TEST(ReplayPlayer, TheSceneIsBuiltInTheRecordedKitsWindAndKeeper) {
    RecordedScene s;
    auto d = countingReplay(30);
    d->kit1 = 3;
    d->kit2 = 4;
    d->windVel = {0.6f, 0.0f, -0.2f};
    d->haveKeepr = false;
    // The sample has a keeper in its frames, so clearing the flag alone would leave the frames
    // contradicting it.
    for (FrameData& f : d->frames) f.keeper.reset();
    ReplayManager& p = s.playBack(d);
    s.engine.runFrames(2);
    // Without this check the kit loop over the teammates would pass on an empty list.
    ASSERT_FALSE(p.friendsForReplay().empty());
    auto kitOf = [](const Handle<GameObject>& figure) {
        return figure->getComponentInChildren<ClothManager>(true)->clothID;
    };
    for (const auto& f : p.friendsForReplay()) EXPECT_EQ(kitOf(f), 3);
    for (const auto& e : p.enemeysForReplay()) EXPECT_EQ(kitOf(e), 4);
    EXPECT_EQ(WindPanel::replayWind, d->windVel) << "the wind indicator's reading";
    EXPECT_EQ(p.keeperForReplay(), nullptr);
    const GameObject* keeper = KickSceneObjects::keeper();
    EXPECT_TRUE(!keeper || !keeper->activeSelf()) << "the keeper is hidden";
}

TEST(ReplayPlayer, AnEmptyOrInconsistentReplayIsNotPlayed) {
    {
        // Each case has its own block so that the first engine is gone before the second is made.
        // The log capture starts after the scene is built, which leaves the messages of the build
        // out of it.
        RecordedScene s;
        LogCapture log;
        ReplayManager& p = s.playBack(std::make_shared<ReplayData>());
        s.engine.runFrames(5);
        EXPECT_FALSE(p.replaying());
        EXPECT_FALSE(log.warnings.empty());
    }
    {
        RecordedScene s;
        auto d = sampleReplay(10);
        // Frame 5 now has one teammate where the others have two. The player must refuse the whole
        // replay, not just that frame.
        d->frames[5].friends.pop_back();
        LogCapture log;
        ReplayManager& p = s.playBack(d);
        s.engine.runFrames(5);
        EXPECT_FALSE(p.replaying());
        EXPECT_TRUE(log.hasError("teammates"));
    }
}

}  // namespace
}  // namespace brv::test
