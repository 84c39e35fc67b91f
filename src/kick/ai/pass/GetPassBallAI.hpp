#pragma once
// A figure of the user's side waiting for, and taking, a pass.
// TODO: the reception itself; until then the figure stands.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class GetPassBallAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = false;
    }
};

}  // namespace brv
