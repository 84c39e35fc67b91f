#pragma once
// A figure of the user's side cheering a goal that another figure scored.
// TODO: the reaction itself; until then he shows his joy.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class FriendPlayerHappyAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->happy();
    }
};

}  // namespace brv
