/*
 * Polls the session each update and swaps this state for the reaction that fits the outcome. A
 * goal is tested before a save or a miss, and while no outcome is set he stays as he is.
 */
#include "kick/ai/kicker/PenaltyShootedAI.hpp"

#include "kick/ai/celebrate/CeleAI1.hpp"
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
    // The shot flag has been cleared again, so there is no outcome left to wait for.
    if (!session->shooted) {
        setAI<FriendPlayerWaitAI>();
        return;
    }
    if (session->isWin()) {
        // While he is in the air this changes nothing, and the next update tries again.
        celebrate();
        return;
    }
    if (session->holded || session->isLose()) setAI<FriendPlayerSadAI>();
}

void PenaltyShootedAI::celebrate() {
    const BasePlayer* body = gameObject().getComponent<BasePlayer>();
    if (body && !body->ground) return;  // he reacts once he has landed
    if (GameSession::instance->HoldingBallTeamMate().get() != &gameObject())
        setAI<FriendPlayerHappyAI>();
    else if (GameSession::mode == GameMode::ACADEMY)
        setAI<SmallCelebrateAI>();
    else if (CeleAI1::owned())
        setAI<CeleAI1>();
    else
        setAI<CelebrateAI>();
}

}  // namespace brv
