#pragma once
// A defender glad that the attempt failed.
// TODO: the walk and the contact reaction; until then he shows his joy.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class EnemeyPlayerHappyAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->happy();
    }
};

}  // namespace brv
