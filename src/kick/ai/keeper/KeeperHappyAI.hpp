#pragma once
// The keeper after the attempt is lost for the kicker: he celebrates on the spot.
// TODO: the full reaction (its choice of poses and turning to the field); for now he stops and
// cheers.

#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

class KeeperHappyAI : public BaseAI {
protected:
    void start() override {
        if (auto* body = gameObject().getComponent<APlayer>()) body->disableAni = true;
        if (auto* rig = gameObject().getComponent<Rigidbody>()) {
            const glm::vec3 v = rig->velocity();
            rig->setVelocity({0.0f, v.y, 0.0f});
        }
        if (_ani) _ani->playAni("happy", true);
    }
};

}  // namespace brv
