#include "kick/ai/friend/FriendPlayerWaitAI.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void FriendPlayerWaitAI::awake() {
    BaseAI::awake();
    if (auto* body = gameObject().getComponent<Rigidbody>()) lastVel = body->velocity();
}

void FriendPlayerWaitAI::onUpdate() {
    if (!canUpdate) return;
    auto* body = gameObject().getComponent<Rigidbody>();
    auto* player = gameObject().getComponent<APlayer>();
    const bool play = GameSession::instance && GameSession::instance->shooted;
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
    canUpdate = false;
    resetAI();
}

}  // namespace brv
