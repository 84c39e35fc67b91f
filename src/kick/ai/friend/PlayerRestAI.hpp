#pragma once
// A figure at rest once its part in the attempt is over.
// TODO: the rest itself; until then the figure stands where it is.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class PlayerRestAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->stand();
    }
};

}  // namespace brv
