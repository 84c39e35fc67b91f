#include "kick/ai/friend/FriendPlayerSadAI.hpp"

#include <string>

#include "engine/core/Random.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

using friendplay::dampFlat;

void FriendPlayerSadAI::start() { _dcc = Random::range(0.85f, 0.98f); }

void FriendPlayerSadAI::onUpdate() {
    if (_done) return;
    dampFlat(gameObject(), _dcc);
    const auto* body = gameObject().getComponent<BasePlayer>();
    if (body && body->ground && ReactionMotion::speed2(gameObject()) < 0.1f) {
        sad();
        _done = true;
    }
}

void FriendPlayerSadAI::sad() {
    auto* body = gameObject().getComponent<BasePlayer>();
    if (!body) return;
    const GameSession* s = GameSession::instance;
    if (s && s->lastHitBallPlayer.get() == &gameObject()) {
        body->noGoal();
        return;
    }
    body->disapoint();
    // The body's pose may have chosen to stand; a teammate let down by the attempt shows it
    // with one of the side's four disappointed clips all the same.
    if (_ani) _ani->playAni("disapoint" + std::to_string(Random::between(1, kDisapointClips)));
}

}  // namespace brv
