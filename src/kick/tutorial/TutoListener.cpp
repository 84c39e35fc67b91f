/*
 * Compares the level's step with kStep once at start and opens the picture on a match.
 */
#include "kick/tutorial/TutoListener.hpp"

#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneScreens.hpp"
#include "kick/tutorial/TutoLevel.hpp"

namespace brv {

void TutoListener::start() {
    if (GameSession::isReplay || TutoLevel::step() != kStep) return;
    KickSceneScreens::current().openImageTuto(kPicture);
}

}  // namespace brv
