/*
 * Resolves a page to its first level, resets the run and picks the way to load: directly if a kick
 * scene was entered before, otherwise in the background behind the overlay.
 */
#include "kick/session/StartChallengeCommand.hpp"

#include "base/log/Log.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/session/KickSceneEntry.hpp"
#include "kick/session/KickSceneScreens.hpp"

namespace brv {

namespace {
constexpr float kLoadDelay = 0.1f;  // game seconds behind the overlay
}  // namespace

void StartChallengeCommand::excute(int pageID) {
    const auto levels = LevelManager::instance().getDataByPage(pageID);
    // Checked before beginRun, so an empty page leaves the current mode, lives and results alone.
    if (levels.empty()) {
        log::error("challenge page {} holds no level", pageID);
        return;
    }
    KickSceneEntry::beginRun(GameMode::CHALLANGE, levels.front()->level);
    KickSceneScreens::current().resetDribbleTutorial();
    if (GameSession::kickSceneLoadedBefore) {
        KickSceneEntry::loadNow();
        return;
    }
    KickSceneEntry::loadBehindOverlay(kLoadDelay, true);
    GameSession::kickSceneLoadedBefore = true;
}

}  // namespace brv
