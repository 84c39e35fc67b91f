#pragma once
// The once-a-match effect flags of the match being played: which shoe effects and boosts have
// already acted. One record exists from the start of the match simulation to its end.

#include <memory>

namespace brv {

struct MatchSession {
    bool defenceBoostWorked = false;
    bool sheildEffectShown = false;
    bool attackBoostWorked = false;
    bool attackEffectShown = false;
    bool keeperLoseBuffWorked = false;
    bool defenderLoseBuffWorked = false;
    bool moreTeammateBuffWorked = false;
    bool hadFreeKick = false;

    // A fresh record becomes the current one.
    static void init();
    static void destroy();
    // The current record, or null between matches.
    static MatchSession* instance() { return instance_.get(); }

private:
    static inline std::unique_ptr<MatchSession> instance_;
};

}  // namespace brv
