#pragma once
// A contract card opened from a screen of the career (the inbox, the more menu) to look at a
// contract: the screen and the top bar step aside while the card is open, and when it closes
// the bar comes back and the screen fades in again, if it is still there.

#include <optional>

#include "data/career/LeagueStatusVO.hpp"
#include "data/career/PendingContractVO.hpp"

namespace brv {

class Component;

class ContractShortcut {
public:
    // The running contract as the card shows it: no talks, and no status, confirm or close.
    // Nothing (and a logged error) when the career has none.
    static std::optional<PendingContractVO> runningContract(const LeagueStatusVO& career);
    // Opens the card over the screen; false when it could not open (the screen stays).
    static bool show(Component& screen, const PendingContractVO& offer, float fadeIn);
};

}  // namespace brv
