/*
 * Opens a picture at start when the mode, the level and a stored key all allow it.
 */
#include "kick/tutorial/ImageTutoActivator.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"

namespace brv {

void ImageTutoActivator::start() {
    if (GameSession::isReplay) {
        gameObject().setActive(false);
        return;
    }
    Settings& stored = engine().settings();
    if (GameSession::mode != GameMode::CHALLANGE || GameSession::level() != kLevel ||
        stored.hasKey(tuto0))
        return;
    // Written before the picture opens, so a restart of the level finds the key and returns above.
    stored.setInt(tuto0, 1);
    KickSceneScreens::current().openImageTuto(kPicture);
}

}  // namespace brv
