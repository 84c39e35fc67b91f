/*
 * Draws a direction once at the start, then waits for the body to rest before turning and driving
 * it that way each frame. A bump reverses the shared direction, which the next update steers by.
 */
#include "kick/ai/celebrate/WalkAwayAI.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

void WalkAwayAI::start() {
    _walkDir = ReactionMotion::walkDir(kSlant);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->walk();
}

void WalkAwayAI::onUpdate() {
    if (!_isReady.ready(gameObject())) return;
    // A frame of 0.02 s covers a tenth of the remaining turn; the cap at 1 keeps a long frame from
    // turning him past the direction.
    const float k = std::min(1.0f, engine().clock().deltaTime * kTurnRate);
    transform().setRotation(
        glm::slerp(transform().rotation(), ReactionMotion::lookFlat(transform(), _walkDir), k));
    ReactionMotion::setFlatVelocity(gameObject(), _walkDir * kSpeed);
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
}

void WalkAwayAI::onCollisionBegin(Collision& c) {
    if (ReactionMotion::isBump(gameObject(), c)) _walkDir = -_walkDir;
}

}  // namespace brv
