#pragma once
// A figure of the user's side frozen while the kick is paused for the next touch.
// TODO: the wait itself and its hand-back when play resumes; until then the figure stands.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class FriendPlayerWaitAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
    }
};

}  // namespace brv
