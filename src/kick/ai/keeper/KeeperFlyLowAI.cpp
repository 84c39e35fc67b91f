/*
 * Picks one of two low-dive poses by ballToMeAxiesDis, which must therefore be set before startUp
 * runs; exactly 2 m takes "fly3".
 */
#include "kick/ai/keeper/KeeperFlyLowAI.hpp"

#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperFlyLowAI::startUp() {
    orgRoration = KeeperBody::fieldFacing();
    KeeperBody::moveUp(gameObject(), 0.1f);
    const char* pose = ballToMeAxiesDis < kNearSide ? "fly5" : "fly3";
    if (_ani) _ani->playAni(pose);
    KeeperBody::mirror(gameObject(), pose, rollSign());
    init();
}

}  // namespace brv
