/*
 * Stores functions in static hooks of the hub and match views, each adding debug components to the
 * object it is handed.
 */
#include "app/DebugWiring.hpp"

#include "debug/skip/DebugLeague.hpp"
#include "debug/skip/SKipMatch.hpp"
#include "debug/skip/SkipMatchComp.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/league/LeagueMainView.hpp"
#include "ui/league/MatchSimulateView.hpp"

namespace brv {

void DebugWiring::connect() {
    // Captures nothing, so it stays valid after connect() returns.
    LeagueMainView::addDebugTools = [](GameObject& hub) {
        hub.addComponent<SkipMatchComp>();
        hub.addComponent<DebugLeague>();
    };
    MatchSimulateView::addDebugTools = [](GameObject& match) { match.addComponent<SKipMatch>(); };
}

}  // namespace brv
