#include "career/session/QuitLeagueCommand.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
const bool registered = GlobalState::add("QuitLeagueCommand", [] {
    QuitLeagueCommand::stopEnergyService.clear();
    QuitLeagueCommand::hideTopBar.clear();
});
}  // namespace

void QuitLeagueCommand::excute() {
    stopEnergyService.emit();
    hideTopBar.emit();
    CookieForLeague::clearCurrentLeagueData();
    if (!LeagueSession::hasInstance()) return;
    LeagueSession& session = LeagueSession::instance();
    // Gone from now on, even before the engine removes the object at the end of the frame.
    session.onDestroy();
    session.engine().destroy(&session.gameObject());
}

}  // namespace brv
