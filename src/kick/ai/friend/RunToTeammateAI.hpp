#pragma once
// A figure of the user's side running to join the scorer's celebration.
// TODO: the run itself; until then he cheers where he is.

#include "kick/ai/BaseAI.hpp"
#include "kick/figure/BasePlayer.hpp"

namespace brv {

class RunToTeammateAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<BasePlayer>()) body->happy();
    }
};

}  // namespace brv
