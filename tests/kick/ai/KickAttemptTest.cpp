// Seeded attempts in the whole kick scene, without a window: the user's player takes the ball
// in the shot state his level calls for, shoots on the drag, the ball leaves his foot, and he
// hands over while the coordinator pairs the defenders.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "../setup/BuiltKickScene.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/kicker/DribbleKickAI.hpp"
#include "kick/ai/kicker/FreeKickAI.hpp"
#include "kick/ai/kicker/PenaltyShootedAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/level/LeagueLevelManager.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/shot/Shoot.hpp"

namespace brv::test {
namespace {

enum class Taker { FreeKick, Dribble, Standing };

Taker takerOf(const GameObject& kicker) {
    if (kicker.getComponent<FreeKickAI>()) return Taker::FreeKick;
    if (kicker.getComponent<DribbleKickAI>()) return Taker::Dribble;
    return Taker::Standing;
}

TEST(KickAttempt, TheKickerShootsOnTheDragAndHandsOverWhileDefendersArePaired) {
    leagueCareer();
    GameSession::mode = GameMode::LEAGUE;
    std::set<Taker> seen;
    for (uint64_t seed = 1; seed <= 6; ++seed)
        for (KickType kind : {KickType::NORMAL, KickType::FREEKICK, KickType::SLIDELINE}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " kind " +
                         std::to_string(static_cast<int>(kind)));
            Random::seed(seed * 7919u);
            LevelDataCondition c;
            c.kickType = kind;
            LeagueLevelManager::generate(c);
            BuiltKickScene scene;
            Engine& engine = scene.engine;
            engine.runFor(1.2f);  // a dribbling kicker is on the ball by now

            GameSession& session = *GameSession::instance;
            GameObject* kicker = session.teamMates.front().get();
            GameObject* ball = InitScene::instance->ball.get();
            ASSERT_EQ(session.HoldingBallTeamMate().get(), kicker);
            const Taker taker = takerOf(*kicker);
            seen.insert(taker);
            ASSERT_TRUE(session.isFirstBallReady);

            // The drag aims at the goal's centre; the tap under the ball lifts it a little.
            glm::vec3 aim = KickPitch::kDoorPos - ball->transform().position();
            aim = glm::normalize(glm::vec3(aim.x, 0, aim.z));
            session.shootDir = aim;
            session.powerPercent = 0.8f;
            session.touchPoint = {0.1f, -0.3f};
            session.powerAndDirSelected = true;
            engine.runFrames(2);
            bool left = false;
            float speed = 0.0f;
            Shoot* shot = ball->getComponent<Shoot>();
            shot->launched.connect([&] {
                left = true;
                speed = glm::length(ball->getComponent<Rigidbody>()->velocity());
            });
            session.playerControlTime += 1;
            shot->shoot(aim, 0.8f, session.touchPoint);
            ASSERT_TRUE(engine.runUntil([&] { return left; }, 2.0f));
            EXPECT_GT(speed, 15.0f);

            // Defenders are paired at the next tick: the ball for a lone one, else a teammate.
            engine.runFor(GameStatus::kTick + 0.05f);
            const GameStatus& status = *GameStatus::instance;
            for (const auto& d : session.enemeys) {
                const GameObject* t = status.getFollowTarget(d.get());
                if (session.enemeys.size() == 1) {
                    EXPECT_EQ(t, ball);
                    continue;
                }
                EXPECT_TRUE(t == nullptr || status.getNearBallFriendOrder(t) >= 0);
            }
            engine.runFor(1.5f);
            const bool setPiece = kind == KickType::FREEKICK;
            // Once a teammate has taken the ball on, the kick pauses and he waits.
            const bool handedOver = setPiece ? kicker->getComponent<PenaltyShootedAI>() != nullptr
                                             : kicker->getComponent<FriendPlayerAI>() != nullptr ||
                                                   kicker->getComponent<FriendPlayerWaitAI>();
            EXPECT_TRUE(handedOver || session.isWin() || session.isLose());
            EXPECT_EQ(kicker->getComponent<ShootAI>(), nullptr);
        }
    EXPECT_EQ(seen.size(), 3u) << "every way of taking the ball was tried";
}

}  // namespace
}  // namespace brv::test
