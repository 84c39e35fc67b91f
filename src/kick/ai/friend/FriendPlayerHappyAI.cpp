/*
 * Checks the figure's speed each frame and damps it until the celebration can start, which happens
 * once.
 */
#include "kick/ai/friend/FriendPlayerHappyAI.hpp"

#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/scene/KickPhysics.hpp"

namespace brv {

using friendplay::dampFlat;

void FriendPlayerHappyAI::start() { gameObject().setLayer(KickPhysics::kOnlyCollideGroundLayer); }

void FriendPlayerHappyAI::onUpdate() {
    if (_done) return;
    // Tested before the damping, so a figure already slow enough celebrates on his first frame.
    if (ReactionMotion::speed2(gameObject()) <= 0.1f) {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->happy();
        _done = true;
        return;
    }
    dampFlat(gameObject(), 1.0f / kSlowDown);
}

}  // namespace brv
