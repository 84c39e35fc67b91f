#pragma once
// The kick scene's side of the match's hand-over: at the start of a career match it clears the
// retries and bull's-eye flags; at a chance of the player it builds the league level from the
// chance and enters the kick scene in league mode, whose referee answers the match. The
// application installs it as the match's KickSceneLink.

#include "match/kick/KickSceneLink.hpp"

namespace brv {

class LeagueKickLink final : public KickSceneLink {
public:
    void initSession() override;
    void startAttempt(const LevelDataCondition& condition) override;
};

}  // namespace brv
