#pragma once
// Leaves the career for the main menu: stops the energy refill, hides the top bar, forgets the
// loaded career (its slot file stays) and removes the session with its handlers. The energy
// service and the top bar live in lower layers, so the application connects them here.

#include "engine/core/Signal.hpp"

namespace brv {

class QuitLeagueCommand {
public:
    static inline Signal<> stopEnergyService;
    static inline Signal<> hideTopBar;

    void excute();
};

}  // namespace brv
