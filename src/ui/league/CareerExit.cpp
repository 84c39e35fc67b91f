#include "ui/league/CareerExit.hpp"

#include "career/session/QuitLeagueCommand.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

void CareerExit::quit() {
    endRunningMatches();
    closeReplayLists();
    QuitLeagueCommand().excute();
    if (BlockCanvas* block = BlockCanvas::create()) block->showHoldingBackKey(kBlockSeconds);
}

bool CareerExit::underway() { return BlockCanvas::holdsBackKey(); }

void CareerExit::endRunningMatches() {
    // A match outlives scene loads; left running it would go on into the kick scene and ask for
    // the career that has gone.
    Engine& engine = Engine::current();
    for (MatchSimulator* match : engine.findObjectsOfType<MatchSimulator>(true))
        engine.destroy(&match->gameObject());
}

void CareerExit::closeReplayLists() {
    // The replay lists outlive scene loads too; one left behind a shop would come back over the
    // title, and closing it would hand back to the hub of the gone career.
    Engine& engine = Engine::current();
    for (ReplayView* list : engine.findObjectsOfType<ReplayView>(true))
        engine.destroy(&list->gameObject());
    for (ReplayCloudView* gallery : engine.findObjectsOfType<ReplayCloudView>(true))
        engine.destroy(&gallery->gameObject());
}

}  // namespace brv
