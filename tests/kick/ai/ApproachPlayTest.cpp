// Career chances whose ball comes to the user's player, played in the whole kick scene through
// the drag and the tap: he meets the ball, standing or on the run, and his shot goes off.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "../input/KickInputScene.hpp"
#include "../setup/BuiltKickScene.hpp"
#include "engine/core/Random.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/input/TouchBallPanel.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/setup/FirstState.hpp"

namespace brv::test {
namespace {

// Taps the enlarged ball at its centre as it rolls across, until a tap is taken.
bool tapRollingBall(KickInputScene& s) {
    for (int i = 0; i < 40; ++i) {
        TouchBallPanel* panel = s.panel();
        if (!panel) return false;
        if (panel->clickedBall) return true;
        s.tapAt(s.onBigBall({0.0f, 0.0f}));
    }
    return false;
}

TEST(ApproachPlay, ACareerBallComingToTheKickerIsMetAndShotThroughTheDrag) {
    std::set<FirstStateKind> met;
    int played = 0;
    for (uint64_t seed = 1; seed <= 60 && (met.size() < 2 || played < 4); ++seed) {
        LevelDataCondition c;
        c.kickType = seed % 2 ? KickType::SLIDELINE : KickType::NORMAL;
        Random::seed(seed * 104729u);
        leagueCareer();
        GameSession::mode = GameMode::LEAGUE;
        LeagueLevelManager::generate(c);
        if (LeagueLevelManager::current()->ballComeTime == 0.0f) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        KickInputScene s(0, [](Engine&) { GameSession::mode = GameMode::LEAGUE; });
        GameSession& session = s.session();
        GameObject* kicker = session.teamMates.front().get();
        const FirstStateKind kind = kicker->getComponent<FirstState>()->kind;
        ASSERT_TRUE(kind == FirstStateKind::DirectShootAI || kind == FirstStateKind::RunToShootAI);
        met.insert(kind);
        ++played;

        // He has the ball at his feet, where it came to, and the drag is open to the user.
        ASSERT_TRUE(session.isFirstBallReady);
        const Handle<ShootAI> holding(kicker->getComponent<ShootAI>());
        ASSERT_TRUE(holding);
        EXPECT_EQ(holding->isRunning, kind == FirstStateKind::RunToShootAI);
        EXPECT_EQ(session.lastAction, 2);
        const glm::vec3 k = kicker->transform().position(), b = s.ball->transform().position();
        EXPECT_LT(glm::length(glm::vec3(b.x - k.x, 0, b.z - k.z)), 1.2f);

        s.dragBack();
        ASSERT_TRUE(session.powerAndDirSelected) << "the drag is taken";
        ASSERT_TRUE(tapRollingBall(s));
        ASSERT_TRUE(s.runUntilStruck());
        ASSERT_TRUE(holding);
        EXPECT_FALSE(holding->shootAniName().empty()) << "he struck it";
        EXPECT_EQ(session.playerControlTime, 1);
    }
    EXPECT_EQ(met.size(), 2u) << "both ways of meeting the ball were played";
    EXPECT_GE(played, 4);
}

}  // namespace
}  // namespace brv::test
