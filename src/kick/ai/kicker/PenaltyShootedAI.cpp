#include "kick/ai/kicker/PenaltyShootedAI.hpp"

#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"
#include "kick/ai/friend/FriendPlayerHappyAI.hpp"
#include "kick/ai/friend/FriendPlayerSadAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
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
    const BasePlayer* body = gameObject().getComponent<BasePlayer>();
    if (body && !body->ground) return;
    if (GameSession::instance->HoldingBallTeamMate().get() != &gameObject()) {
        setAI<FriendPlayerHappyAI>();
        return;
    }
    // TODO: a celebration chosen in the career (its own animation) once the career record
    // keeps that choice.
    if (GameSession::mode == GameMode::ACADEMY)
        setAI<SmallCelebrateAI>();
    else
        setAI<CelebrateAI>();
}

}  // namespace brv
