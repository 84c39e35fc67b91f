// A whole attempt through the real input, recorded, saved, read back and played in the kick
// scene: every frame of the playback shows what was recorded.
#include <gtest/gtest.h>

#include "ReplayFolder.hpp"
#include "ReplayScene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "replay/file/ReplayLoader.hpp"
#include "replay/file/ReplaySaver.hpp"

namespace brv::test {
namespace {

// Shoots the challenge level's free kick and runs until the recording has ended. While it runs,
// each new frame must hold the ball where the scene has it.
void shootAndRecord(RecordedScene& s) {
    // Fatal checks in this helper return only from the helper, so the caller has to wrap the call
    // to stop as well.
    s.dragBack();
    s.engine.runFrames(30);
    ASSERT_NE(s.panel(), nullptr);
    s.tapAt(s.onBigBall({0.0f, 0.2f}));
    ASSERT_TRUE(s.runUntilStruck());
    size_t seen = 0;
    double endAt = -1.0;
    for (int i = 0; i < 900; ++i) {
        s.engine.step();
        const auto& frames = ReplayManager::data->frames;
        // The ball is compared only when a frame was added. After recording ends the ball may go
        // on moving while the last stored frame stays as it is.
        if (frames.size() != seen) {
            seen = frames.size();
            EXPECT_NEAR(glm::length(frames.back().ball->pos - s.ball->transform().position()), 0.0f,
                        1e-5f)
                << "frame " << seen - 1;
        }
        const double now = s.engine.clock().time;
        if (s.session().isEnd && endAt < 0.0) endAt = now;
        // Waiting half a second beyond the recording limit makes sure the last frame is in. If the
        // attempt is never decided, the loop gives up after 900 steps, 15 s, and the caller checks
        // for that.
        if (endAt >= 0.0 && now - endAt > ReplayManager::kRecordAfterEnd + 0.5) return;
    }
}

TEST(ReplayRoad, ARecordedAttemptSavedAndReadBackPlaysTheRecordedPoses) {
    const int level = freeKickWithKeeper();
    ASSERT_GT(level, 0);
    RecordedScene s(level);
    // The folder borrows the scene's engine, so it is declared after the scene and destroyed
    // before it. It must exist before the save, as it points the engine at an emptied data folder.
    ReplayFolder folder(s.engine);
    ASSERT_NO_FATAL_FAILURE(shootAndRecord(s));
    ASSERT_TRUE(s.session().isEnd) << "the attempt was decided";
    // This pointer keeps the original frames alive when playback puts the loaded replay into the
    // manager; the references below depend on it.
    const std::shared_ptr<ReplayData> recorded = ReplayManager::data;
    const auto& frames = recorded->frames;
    ASSERT_GE(frames.size(), 30u);
    EXPECT_LE(frames.size(), 901u);
    const FrameData& first = frames.front();
    ASSERT_TRUE(first.keeper);
    ASSERT_FALSE(first.enemeys.empty()) << "the wall";
    EXPECT_EQ(first.friends.size(), s.session().teamMates.size());
    EXPECT_EQ(first.enemeys.size(), s.session().enemeys.size());
    for (const FrameData& f : frames) {
        EXPECT_EQ(f.ball->aniDex, 0);
        EXPECT_EQ(f.ball->scaleX, 1.0f);
        EXPECT_EQ(f.interval, 16) << "a logic frame is 1/60 s";
    }
    auto has = [&](int type) {
        return std::any_of(recorded->events.begin(), recorded->events.end(),
                           [&](auto& e) { return e.type == type; });
    };
    EXPECT_TRUE(has(ReplayEventData::kKick));
    EXPECT_TRUE(has(s.session().isWin() ? ReplayEventData::kWin : ReplayEventData::kLose));

    // Saved and read back as the replay list does.
    std::optional<bool> saved;
    // The result arrives through a callback during later frames. The optional tells a callback
    // that never ran from one that reported failure.
    ReplaySaver::create(recorded, [&](bool ok) { saved = ok; });
    s.engine.runFrames(6);
    ASSERT_EQ(saved, true);
    const auto list = CookieForReplay::getReplayList(0);
    ASSERT_EQ(list.size(), 1u);
    std::shared_ptr<ReplayData> loaded;
    ReplayLoader::create(list[0].name, [&](auto d, auto raw) {
        loaded = d;
        // Keeping the raw text in the manager selects playback at one stored frame a rendered
        // frame, which the comparison loop relies on.
        ReplayManager::rawData = raw;
    });
    s.engine.runFrames(6);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(ReplayManager::rawData);

    // The loaded copy is played but compared with the original recording, so a loss in saving or
    // reading shows up as well as one in playing.
    ReplayManager& player = s.playBack(loaded);
    ASSERT_TRUE(player.replaying());
    ASSERT_EQ(player.enemeysForReplay().size(), first.enemeys.size());
    ASSERT_EQ(player.friendsForReplay().size(), first.friends.size());
    int shown = 0;
    while (shown < static_cast<int>(frames.size()) && !player.paused) {
        // The frame number is read before the step, because the step shows that frame and then
        // moves on. Reading it afterwards would compare with the wrong pose.
        const int v = player.currentFrame();
        s.engine.step();
        SCOPED_TRACE(v);
        const FrameData& f = frames[static_cast<size_t>(v)];
        EXPECT_NEAR(glm::length(player.ballForReplay()->transform().position() - f.ball->pos), 0.0f,
                    1e-4f);
        expectShows(*player.keeperForReplay(), *f.keeper);
        for (size_t i = 0; i < f.enemeys.size(); ++i)
            expectShows(*player.enemeysForReplay()[i].get(), f.enemeys[i]);
        for (size_t i = 0; i < f.friends.size(); ++i)
            expectShows(*player.friendsForReplay()[i].get(), f.friends[i]);
        // Stopping at the first bad frame keeps one mismatch from being repeated for hundreds of
        // frames.
        if (testing::Test::HasFailure()) return;
        ++shown;
    }
    // The count can fall short of the recording because the kick event makes playback skip a
    // frame; up to two missing frames are accepted.
    EXPECT_GE(shown, static_cast<int>(frames.size()) - 2) << "one frame a rendered frame";
    EXPECT_TRUE(player.paused) << "it rests on the last frame";
}

}  // namespace
}  // namespace brv::test
