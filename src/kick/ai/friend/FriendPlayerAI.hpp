#pragma once
// The main behaviour of a figure of the user's side without the ball.
// TODO: the teammate behaviour itself; until then the figure stands and lets its body choose
// its animation.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class FriendPlayerAI : public BaseAI {
public:
    float reactTimeScale = 1.0f;  // factor on the reaction time; 0.01 right after his own shot

protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
    }
};

}  // namespace brv
