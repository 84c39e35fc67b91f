#pragma once
// Run when the career hub opens: every cup round due this week without the player's side is
// simulated and closed at once, on the main thread, so the hub shows the next real fixture.

#include <memory>

#include "data/career/CupStatusVO.hpp"

namespace brv {

class SimulateNoMeCupsBeforeRoundCommand {
public:
    // Saves once afterwards when anything was simulated and saveNow is set.
    void excute(bool saveNow);

    // The cup round of that cup due in the career's current week; 0 when none is due.
    static int dueRound(const CupStatusVO& cup);
    // The player's side has a pairing in that round of the cup.
    static bool playsIn(const CupStatusVO& cup, int cupRound);
    // Simulates and closes the round without saving.
    static void closeWithoutMe(CupStatusVO& cup, int cupRound);
};

}  // namespace brv
