#include "kick/ai/kicker/PenaltyShootedAI.hpp"

#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/friend/SetFriendAIWhewGoalCommand.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void PenaltyShootedAI::onUpdate() {
    GameSession* session = GameSession::instance;
    if (!session) return;
    if (!session->shooted) {
        setAI<FriendPlayerWaitAI>();
        return;
    }
    if (session->isWin()) {
        celebrate();
        return;
    }
    if (session->holded || session->isLose()) setAI<FriendPlayerSadAI>();
}

void PenaltyShootedAI::celebrate() {
    BasePlayer* body = gameObject().getComponent<BasePlayer>();
    GameObject* ball = _ball.get();
    if (body && ball) SetFriendAIWhewGoalCommand().excute(*this, *body, ball->transform());
}

}  // namespace brv
