#pragma once
// The scorer's celebration in a career match or a challenge.
// TODO: the celebration run itself; until then he shows his joy.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class CelebrateAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->happy();
    }
};

}  // namespace brv
