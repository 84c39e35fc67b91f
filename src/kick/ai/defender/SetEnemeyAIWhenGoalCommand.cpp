/*
 * Picks one of three states for a defender after a goal, testing the pass level first, so that
 * distance and footing do not matter there. canKickAgain then splits the rest between fetching the
 * ball and being sad.
 */
#include "kick/ai/defender/SetEnemeyAIWhenGoalCommand.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/ai/defender/EnemeyPlayerSadAI.hpp"
#include "kick/ai/defender/EnemeykickBallAfterGoalAI.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void SetEnemeyAIWhenGoalCommand::excute(BaseAI& ai, const LevelData& levelData, BasePlayer& player,
                                        Transform& ballTrans) {
    if (levelData.kickType == KickType::PASS)
        ai.setAI<PlayerRestAI>();
    else if (canKickAgain(player, ballTrans))
        ai.setAI<EnemeykickBallAfterGoalAI>();
    else
        ai.setAI<EnemeyPlayerSadAI>();
}

bool SetEnemeyAIWhenGoalCommand::canKickAgain(const BasePlayer& player,
                                              const Transform& ballTrans) {
    const glm::vec3 at = player.transform().position(), ball = ballTrans.position();
    const GameSession* session = GameSession::instance;
    // Being beyond the ball rules him out only once kLate has passed: at z 20 with the ball at z
    // 19 he is refused 1.6 s after the goal, but at 1 s the remaining tests decide. Without a
    // session this test is skipped.
    if (session && ReactionMotion::now() - session->winTime > kLate && at.z > ball.z) return false;
    if (!player.ground) return false;
    return glm::distance(at, ball) <= kReach;
}

}  // namespace brv
