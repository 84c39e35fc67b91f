#pragma once
// A figure of the user's side once the attempt is lost.
// TODO: the reaction itself; until then he shows his disappointment once.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class FriendPlayerSadAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) {
            body->disableAni = false;
            body->disapoint();
        }
    }
};

}  // namespace brv
