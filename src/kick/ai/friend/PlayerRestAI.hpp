#pragma once
// A figure that has nothing more to do in the attempt and stands at rest.
// TODO: the resting behaviour itself; until then he stops and stands.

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
