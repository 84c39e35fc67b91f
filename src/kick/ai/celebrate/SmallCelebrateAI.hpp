#pragma once
// The scorer's short celebration in the academy.
// TODO: the celebration itself; until then he shows his joy.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class SmallCelebrateAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->happy();
    }
};

}  // namespace brv
