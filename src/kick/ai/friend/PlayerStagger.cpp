/*
 * Runs as a coroutine that waits, plays the animation and passes on to PlayerRestAI, at once if
 * there is no animation.
 */
#include "kick/ai/friend/PlayerStagger.hpp"

#include "kick/ai/friend/FriendPlay.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void PlayerStagger::start() { startRoutine(stagger()); }

Routine PlayerStagger::stagger() {
    co_await seconds(kDelay);
    if (replaced()) co_return;
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (!_ani) {
        setAI<PlayerRestAI>();
        co_return;
    }
    // The animation can outlast this state, so the callback holds a handle and checks it before
    // switching.
    Handle<BaseAI> self(this);
    _ani->playAni("stagger", false, [self] {
        if (BaseAI* s = self.get(); s && !s->replaced()) s->setAI<PlayerRestAI>();
    });
}

}  // namespace brv
