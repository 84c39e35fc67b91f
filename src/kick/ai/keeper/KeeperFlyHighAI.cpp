/*
 * Starts the high dive's pose and its end-pose routine, then lets the base run the flight; init
 * comes last and sets the base's own _scale.
 */
#include "kick/ai/keeper/KeeperFlyHighAI.hpp"

#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperFlyHighAI::startUp() {
    orgRoration = KeeperBody::fieldFacing();
    _scale = rollSign();
    if (_ani) _ani->playAni("fly4");
    KeeperBody::mirror(gameObject(), "fly4", _scale);
    startRoutine(endPose(kEndDegrees, "fly4_end", _scale, kEndWait, _isEndAniPlayed));
    init();
}

bool KeeperFlyHighAI::isCompleteDown() {
    return completeAfterEndPose(_isEndAniPlayed, kEndDegrees);
}

}  // namespace brv
