/*
 * Swaps the asking state for one celebration state, chosen by game mode, then by who holds the
 * ball, then by what the career owns.
 */
#include "kick/ai/friend/SetFriendAIWhewGoalCommand.hpp"

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/celebrate/CeleAI1.hpp"
#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"
#include "kick/ai/friend/RunToTeammateAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void SetFriendAIWhewGoalCommand::excute(BaseAI& ai, BasePlayer& player, Transform& /*ballTrans*/) {
    if (!player.ground) return;
    if (GameSession::mode != GameMode::LEAGUE) {
        ai.setAI<SmallCelebrateAI>();
        return;
    }
    const GameSession* session = GameSession::instance;
    // Without a session nobody counts as the scorer, so in a league kick the figure gets
    // RunToTeammateAI.
    const bool scorer = session && session->HoldingBallTeamMate().get() == &ai.gameObject();
    if (!scorer)
        ai.setAI<RunToTeammateAI>();
    else if (CeleAI1::owned())
        ai.setAI<CeleAI1>();
    else
        ai.setAI<CelebrateAI>();
}

}  // namespace brv
