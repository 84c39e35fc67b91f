// The introductory levels are won by doing what their hints show: the drag the hand
// demonstrates and a tap on the mark of the enlarged ball, played through the whole kick scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "debug/autoplay/KickTestPlayer.hpp"
#include "kick/scene/KickInputTuning.hpp"
#include "kick/tutorial/ClickBallTuto.hpp"
#include "kick/tutorial/DragBallTuto.hpp"

namespace brv::test {

TEST(TutorialHints, FollowingTheHandAndTheMarkWinsEachShownLevel) {
    constexpr int kShownLevels = 3;  // the levels with a hand and a mark
    KickTestPlayer player(KickPlayCase::challenge(1, kShownLevels));
    for (int level = 1; level <= kShownLevels; ++level) {
        const auto drag = DragBallTuto::dragOf(level);
        const auto contact = ClickBallTuto::contactOf(level);
        ASSERT_TRUE(drag && contact) << level;
        // The kick goes opposite to the drag, with the power of its length.
        const glm::vec3 dir = -glm::normalize(drag->direction);
        const float power =
            std::min(glm::length(drag->direction) * drag->length, KickInputTuning::kMaxDragDis) /
            KickInputTuning::kMaxDragDis;
        player.storeShots(level - 1, {{dir, power, *contact}});
        for (uint64_t seed : {7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
            const KickAttemptOutcome out = player.play(level - 1, seed);
            EXPECT_TRUE(out.won) << "level " << level << " seed " << seed << ": " << out.reason;
        }
    }
}

}  // namespace brv::test
