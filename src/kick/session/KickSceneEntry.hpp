#pragma once
// The steps the three mode commands share: the run's reset of the session and the ways they
// load the kick scene. Loads after a delay count game seconds, so they wait while the game is
// paused.

#include "kick/session/GameSession.hpp"

namespace brv {

class KickSceneEntry {
public:
    static constexpr const char* kKickScene = "KickScene";

    // Mode and first level; full lives; no replay, no test level, no challenge results.
    static void beginRun(GameMode mode, int level);
    static void loadNow();
    // Opens the loading overlay, then loads after the delay, in the background or directly.
    static void loadBehindOverlay(float delaySeconds, bool background);
};

}  // namespace brv
