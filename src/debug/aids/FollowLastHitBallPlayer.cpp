/*
 * Copies the session's handle every frame and resolves it once, so visibility and position follow
 * the same player.
 */
#include "debug/aids/FollowLastHitBallPlayer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/services/PlatformServices.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void FollowLastHitBallPlayer::awake() {
    if (!isEditorRun()) engine().destroy(&gameObject());
}

void FollowLastHitBallPlayer::update() {
    // With no session the handle is emptied, which hides the marker.
    lastHitBallPlayer =
        GameSession::instance ? GameSession::instance->lastHitBallPlayer : Handle<GameObject>();
    GameObject* player = lastHitBallPlayer.get();
    // Only the renderer is switched; an inactive object could not show itself again.
    if (auto* renderer = gameObject().getComponent<MeshRenderer>())
        renderer->setEnabled(player != nullptr);
    if (player)
        transform().setPosition(player->transform().position() + glm::vec3(0.0f, kHeight, 0.0f));
}

}  // namespace brv
