/*
 * Connects the simulator's offer signal to the one wired opener.
 */
#include "match/simulator/GoalAttemptOfferLink.hpp"

#include "engine/core/GlobalState.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {
namespace {

GoalAttemptOfferLink::Opener g_opener;

const bool registered = GlobalState::add("GoalAttemptOfferLink", [] { g_opener = nullptr; });

}  // namespace

void GoalAttemptOfferLink::install(Opener opener) { g_opener = std::move(opener); }

void GoalAttemptOfferLink::listen(MatchSimulator& sim) {
    // An opener installed after this call is not heard by this simulator.
    if (!g_opener) return;
    sim.gtOfferRequested.connect(&sim, [](const EncounterVO& evo) {
        // Checked again because a reset may have cleared the opener since.
        if (g_opener) g_opener(evo);
    });
}

}  // namespace brv
