#pragma once
// Chooses the reaction of a figure of the user's side to a goal: in a career match the scorer
// celebrates and the others run to him; elsewhere a short celebration. A figure in the air is
// left as he is, and the caller asks again in a later frame.
// TODO: the career's own celebration item; until it is read the scorer always runs.

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"
#include "kick/ai/friend/RunToTeammateAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

class Transform;

class SetFriendAIWhewGoalCommand {
public:
    void excute(BaseAI& ai, BasePlayer& player, Transform& /*ballTrans*/) {
        if (!player.ground) return;
        if (GameSession::mode != GameMode::LEAGUE) {
            ai.setAI<SmallCelebrateAI>();
            return;
        }
        const GameSession* session = GameSession::instance;
        if (session && session->HoldingBallTeamMate().get() == &ai.gameObject())
            ai.setAI<CelebrateAI>();
        else
            ai.setAI<RunToTeammateAI>();
    }
};

}  // namespace brv
