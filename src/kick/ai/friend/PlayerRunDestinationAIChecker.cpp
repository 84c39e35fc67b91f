/*
 * Polls once a frame, after the updates, until the figure can take the dragged run, then destroys
 * itself. A run already live only gets its endPos changed, even in the air; a switch from another
 * state waits for the ground.
 */
#include "kick/ai/friend/PlayerRunDestinationAIChecker.hpp"

#include "engine/core/Engine.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/friend/FriendPlayerMoveForwardAI.hpp"
#include "kick/ai/friend/FriendRunDestinationAI.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {

// The figure's live state of class T, if it runs one.
template <class T>
T* live(GameObject& figure) {
    // A replaced or dying state can still be among the components; handing the point to it would
    // lose the run.
    for (T* s : figure.getComponents<T>())
        if (!s->replaced() && !s->destroying()) return s;
    return nullptr;
}

}  // namespace

void PlayerRunDestinationAIChecker::lateUpdate() {
    if (destroying()) return;  // replaced by a newer run
    const GameSession* s = GameSession::instance;
    if (!s || !s->shooted || s->isEnd) {
        engine().destroy(this);
        return;
    }
    // Waits without destroying itself, so the request survives until the first ball is ready.
    if (!s->isFirstBallReady) return;
    if (handOver()) engine().destroy(this);
}

bool PlayerRunDestinationAIChecker::handOver() {
    if (auto* run = live<FriendRunDestinationAI>(gameObject())) {
        run->endPos = endPos;
        return true;
    }
    const auto* body = gameObject().getComponent<BasePlayer>();
    if (!body || !body->ground) return false;
    BaseAI* from = live<FriendPlayerAI>(gameObject());
    if (!from) from = live<FriendPlayerMoveForwardAI>(gameObject());
    if (!from) from = live<GetPassBallAI>(gameObject());
    if (!from) return false;
    from->setAI<FriendRunDestinationAI>()->endPos = endPos;
    return true;
}

}  // namespace brv
