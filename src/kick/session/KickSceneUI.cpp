/*
 * Deactivates its own object in awake when the static replay flag is set.
 */
#include "kick/session/KickSceneUI.hpp"

#include "engine/core/GameObject.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void KickSceneUI::awake() {
    if (GameSession::isReplay) gameObject().setActive(false);
}

}  // namespace brv
