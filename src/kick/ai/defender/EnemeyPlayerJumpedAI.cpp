/*
 * Holds a landing pose for one step and a standing pose for another, then returns the defender to
 * play; jumpSpd must be set before start runs, because it picks the first pose.
 */
#include "kick/ai/defender/EnemeyPlayerJumpedAI.hpp"

#include "kick/ai/defender/BackToDefence.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void EnemeyPlayerJumpedAI::start() {
    auto* body = gameObject().getComponent<BasePlayer>();
    if (body) body->disableAni = true;
    if (_ani) _ani->playAni(jumpSpd > 1.0f ? "land" : "stand1");
    delayTo(
        [this] {
            if (_ani) _ani->playAni("stand1");
            delayTo(
                [this] {
                    // The pose lock taken in start is released before the hand-over, so it does
                    // not carry into the next state.
                    if (auto* b = gameObject().getComponent<BasePlayer>()) b->disableAni = false;
                    BackToDefence::to(*this, 1.0f);
                },
                kStep);
        },
        kStep);
}

}  // namespace brv
