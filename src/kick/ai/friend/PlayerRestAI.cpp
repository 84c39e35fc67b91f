/*
 * Slows the figure each update while he stands on the ground; in the air dampFlat is not called,
 * so a falling figure keeps his flat speed.
 */
#include "kick/ai/friend/PlayerRestAI.hpp"

#include "engine/core/Engine.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

using friendplay::dampFlat;

void PlayerRestAI::start() {
    _startTime = float(engine().clock().time);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
}

void PlayerRestAI::onUpdate() {
    const auto* body = gameObject().getComponent<BasePlayer>();
    if (body && body->ground) dampFlat(gameObject(), kDamping);
}

}  // namespace brv
