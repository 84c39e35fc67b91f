/*
 * Plays the celebration as one coroutine that start() launches, each step waiting for the one
 * before it.
 */
#include "kick/ai/celebrate/SmallCelebrateAI.hpp"

#include "engine/core/Random.hpp"
#include "kick/ai/celebrate/WalkAwayAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void SmallCelebrateAI::start() { startRoutine(celebrate()); }

Routine SmallCelebrateAI::celebrate() {
    while (!_isReady.ready(gameObject())) co_await nextFrame();
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("celebrate");
    co_await seconds(kCheerTime);
    if (_ani) _ani->playAni("stand1");
    co_await seconds(kStandTime);
    // A draw of 0.5 ends here and leaves him standing; 0.2 goes on to the walk.
    if (Random::value() >= kWalkOffChance) co_return;
    co_await endOfFrame();
    // Another state may have taken over during the waits, and must not be replaced in turn.
    if (!replaced()) setAI<WalkAwayAI>();
}

}  // namespace brv
