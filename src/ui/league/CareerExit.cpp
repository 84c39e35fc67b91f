#include "ui/league/CareerExit.hpp"

#include "base/log/Log.hpp"
#include "career/session/QuitLeagueCommand.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/replay/ReplayCloudView.hpp"
#include "ui/replay/ReplayView.hpp"
#include "ui/widgets/overlay/BlockCanvas.hpp"

namespace brv {

namespace {
// Every object carrying a T, shown or not.
template <typename T>
void destroyAll() {
    Engine& engine = Engine::current();
    for (T* found : engine.findObjectsOfType<T>(true)) engine.destroy(&found->gameObject());
}
}  // namespace

void CareerExit::quit() {
    endRunningMatches();
    closeReplayLists();
    QuitLeagueCommand().excute();
    if (BlockCanvas* block = BlockCanvas::create()) block->showHoldingBackKey(kBlockSeconds);
}

bool CareerExit::underway() { return BlockCanvas::holdsBackKey(); }

bool CareerExit::keepsShut(std::string_view screen) {
    if (CookieForLeague::currentLeagueData() || !underway()) return false;
    log::info("the {} stays shut: the career has been left", screen);
    return true;
}

void CareerExit::endRunningMatches() {
    // A match outlives scene loads; left running it would go on into the kick scene and ask for
    // the career that has gone.
    destroyAll<MatchSimulator>();
}

void CareerExit::closeReplayLists() {
    // The replay lists outlive scene loads too; one left behind a shop would come back over the
    // title, and closing it would hand back to the hub of the gone career.
    destroyAll<ReplayView>();
    destroyAll<ReplayCloudView>();
}

}  // namespace brv
