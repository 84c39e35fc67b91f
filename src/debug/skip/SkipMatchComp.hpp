#pragma once
// Plays the career one week forward without the player: his next league match or cup round is
// won by a forced result and the normal round-end handling books the rest of the world. A week
// without his match is skipped by the round skipper, and a due cup round without his side is
// simulated and closed first. Automatic play and the debug buttons of the hub drive it.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

struct EncounterVO;
struct CupStatusVO;

class SkipMatchComp : public Component {
public:
    using Action = std::function<void()>;

    // Starts one skip step, which waits a frame and then runs once; callBack (may be empty) is
    // called when the step is over. Refused (false, nothing started) while a round-end worker,
    // the full-screen loading overlay or the round skipper is up. A second request while a step
    // still waits for its frame replaces the callback, so ask for the next step from the last
    // one's callback.
    bool simNextMatch(Action callBack);
    // Whether a skip step could start now.
    static bool busy();

    // Goals the player's club gets on top of its draw of 0 or 1 in a forced league result.
    static constexpr int kLeagueMargin = 3;

    // The forced result of the player's league fixture: both sides draw 0 or 1, home side
    // first, and his club adds kLeagueMargin, so it wins 3 or 4 to 0 or 1.
    static void forceLeagueScore(bool clubAtHome, int& team1Goals, int& team2Goals);
    // The forced result of his cup match: both sides first draw 0 to 3, home side first, then
    // his side gets 2 or 3 and the other 0 or 1.
    static void forceCupScore(bool mineAtHome, int& team1Goals, int& team2Goals);

private:
    Routine skipStep();
    void runStep();
    void playLeague(const EncounterVO& match, int round);
    void playCup(const EncounterVO& match, CupStatusVO& cup);
    void skipCupWithoutMe(CupStatusVO& cup);
    void done();

    Action _callBack;
};

}  // namespace brv
