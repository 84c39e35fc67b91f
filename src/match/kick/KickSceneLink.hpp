#pragma once
// The match's way into the kick scene, which lies below the match and is wired in by the game.
// The match resets the attempt counters when it starts and asks for one attempt per moment of
// the player; the kick scene answers through MatchSimulator::onPlayerOprateDone (and addReplay
// for shots) and then loads the career scene again.
//
// With nothing wired the attempt is logged as an error and handed back as lost, so a match
// never waits for a scene that does not exist.

#include <memory>

#include "match/kick/LevelDataCondition.hpp"

namespace brv {

class KickSceneLink {
public:
    virtual ~KickSceneLink() = default;
    // Retries and bull's-eye flags of the kick session back to none.
    virtual void initSession() = 0;
    // Builds the league kick level from the condition and enters the kick scene in league mode.
    virtual void startAttempt(const LevelDataCondition& condition) = 0;

    static KickSceneLink& current();
    // The reset of global state restores the unwired one.
    static void install(std::unique_ptr<KickSceneLink> link);
};

}  // namespace brv
