/*
 * Prepares the static session state for a new run, then loads the kick scene, either at once or
 * from a delayed call behind the loading overlay.
 */
#include "kick/session/KickSceneEntry.hpp"

#include "engine/core/Engine.hpp"
#include "framework/time/DelayCall.hpp"
#include "kick/session/KickSceneScreens.hpp"

namespace brv {

void KickSceneEntry::beginRun(GameMode mode, int level) {
    GameSession::mode = mode;
    GameSession::setLevel(level);
    GameSession::resetLife();
    GameSession::isReplay = false;
    // Must be off before the scene loads, or the new session's awake could replace the level set
    // above with its own forceLevel.
    GameSession::canUseForceLevel = false;
    GameSession::challengeResult.clear();
}

void KickSceneEntry::loadNow() { Engine::current().loadScene(kKickScene); }

void KickSceneEntry::loadBehindOverlay(float delaySeconds, bool background) {
    KickSceneScreens::current().openLoading();
    DelayCall::call(
        [background] {
            if (background)
                Engine::current().loadSceneAsync(kKickScene);
            else
                loadNow();
        },
        delaySeconds);
}

}  // namespace brv
