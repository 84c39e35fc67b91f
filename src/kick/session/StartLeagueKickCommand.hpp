#pragma once
// Enters league mode for the current chance of the running career match, whose level the
// league generator has just built. The match start, not this, clears the bull's-eye flags.

namespace brv {

class StartLeagueKickCommand {
public:
    // now: load the scene at once rather than behind the loading overlay.
    void excute(bool now);
};

}  // namespace brv
