/*
 * Holds the figure still until the shot is made, then releases it once and leaves. The velocity
 * saved in awake is the one given back in onUpdate, and canUpdate guards against a second release.
 */
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void FriendPlayerWaitAI::awake() {
    BaseAI::awake();
    // Has to be read before the first paused onUpdate, which sets the velocity to zero.
    if (auto* body = gameObject().getComponent<Rigidbody>()) lastVel = body->velocity();
}

void FriendPlayerWaitAI::start() {
    const GameSession* s = GameSession::instance;
    if (!s || !s->isPlayerNotShooted || s->teamMates.size() < 2) return;
    if (s->teamMates[1].get() != &gameObject() || !_ball) return;
    const glm::vec3 toBall =
        friendplay::flat(_ball->transform().position() - transform().position());
    if (glm::length(toBall) <= 0.0f) return;
    // A cosine of 0.85 is about 32 degrees to either side of his facing.
    if (glm::dot(transform().forward(), glm::normalize(toBall)) > kAskFacing)
        startRoutine(askBallSoon());
}

// On the clock of the game, not of play: he asks while the kick is still paused.
Routine FriendPlayerWaitAI::askBallSoon() {
    co_await seconds(kAskDelay);
    // The state may have been replaced during the delay, and then he must not ask.
    if (!replaced()) askBall();
}

void FriendPlayerWaitAI::askBall() {
    if (!_ani) return;
    // The callback captures the animation pointer and not this state, so it doesn't depend on the
    // state still being there when the clip ends.
    SimpleAni* ani = _ani;
    ani->playAni("askBall", false, [ani] { ani->playAni("stand1", false); });
}

void FriendPlayerWaitAI::onUpdate() {
    if (!canUpdate) return;
    auto* body = gameObject().getComponent<Rigidbody>();
    auto* player = gameObject().getComponent<APlayer>();
    const bool play = friendplay::shooted();
    if (player) player->disableAni = !play;
    if (_ani) _ani->paused = !play;
    if (!play) {
        if (body) {
            body->setIsKinematic(true);
            body->setVelocity(glm::vec3(0.0f));
        }
        return;
    }
    if (body) {
        body->setIsKinematic(false);
        body->setVelocity(lastVel);
    }
    canUpdate = false;  // the derived waits hand over without it too
    resetAI();
}

void FriendPlayerWaitAI::resetAI() {
    canUpdate = false;
    friendplay::toMainState(*this);
}

}  // namespace brv
