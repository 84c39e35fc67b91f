/*
 * Filters trigger contacts down to the ball once a shot is in play and writes the figure that owns
 * the trigger into the shared session.
 */
#include "kick/session/CollideBallDetector.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void CollideBallDetector::onTriggerEnter(Collider& other) {
    GameSession* session = GameSession::instance;
    // Before the kick the ball may rest against a foot, which must not count as a touch.
    if (!session || !session->shooted) return;
    if (other.gameObject().tag() != ballStr) return;
    APlayer* player = gameObject().getComponentInParent<APlayer>();
    if (player) session->lastHitBallPlayer = &player->gameObject();
}

}  // namespace brv
