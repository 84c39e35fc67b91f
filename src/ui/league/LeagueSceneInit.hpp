#pragma once
// The career scene's starter: when the scene has loaded it decides which single screen opens
// first, by a fixed order of tests on the session and the current career, so that the career
// resumes where it stands. A running match keeps its own screen; a coin-kick run returns to
// its screen; no career starts a new one; waiting skill points come first; weeks without a
// match of the player are simulated (then it decides again); the season's contract result is
// shown once the season and every cup are over; otherwise the hub opens after kHubDelay.
// A first screen that cannot be built gives way to the hub, so the scene never stays empty.

#include "engine/core/Component.hpp"

namespace brv {

struct LeagueStatusVO;

class LeagueSceneInit : public Component {
public:
    static constexpr float kHubDelay = 0.1f;  // s from the decision to the hub

    enum class First {
        MatchGoesOn,     // a league match is running: its screen survived the load
        CoinKick,        // back to the coin-kick run
        Replay,          // a replay is playing: nothing opens
        NewCareer,       // no career: the first step of a new one
        AssignSkills,    // skill points to assign, or a new level not shown yet
        SkipWeeks,       // no match of the player this week: simulate on, then decide again
        ContractResult,  // season and cups over, final award not taken
        Hub,
    };

    // The decision for the current session and career (no side effects).
    static First decide();
    // Acts on the decision; runs when the scene starts and again after skipped weeks.
    void init();

protected:
    void start() override { init(); }

private:
    static First decideForCareer(const LeagueStatusVO& career);
    void openContractResult();
    // The hub, or the first step of a new career when there is none.
    void openInstead();
    void openHubLater();
};

}  // namespace brv
