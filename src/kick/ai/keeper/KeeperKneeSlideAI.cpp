/*
 * Polls the body's speed while he slides and then, once only, swaps to one of two despair poses
 * with equal chance.
 */
#include "kick/ai/keeper/KeeperKneeSlideAI.hpp"

#include "engine/core/Random.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperKneeSlideAI::start() {
    if (auto* body = gameObject().getComponent<APlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("kneeSlide");
}

void KeeperKneeSlideAI::onUpdate() {
    // The limit is a squared speed: 0.02 means about 0.14 m/s.
    if (_isSlideDone || ReactionMotion::speed2(gameObject()) >= kStopped2) return;
    _isSlideDone = true;
    if (!_ani) return;
    if (Random::value() < 0.5f)
        _ani->playAni("disappoint4");
    else
        _ani->playAni("disappoint2", true);
}

}  // namespace brv
