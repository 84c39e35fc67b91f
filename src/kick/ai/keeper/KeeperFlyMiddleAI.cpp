/*
 * Shows the middle dive and holds back its end until the end pose has been seen, using the base's
 * routine and completion test.
 */
#include "kick/ai/keeper/KeeperFlyMiddleAI.hpp"

#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {
constexpr float kPoseDelay = 0.1f;  // seconds of play: the push-off shows in the stand pose
}

void KeeperFlyMiddleAI::startUp() {
    orgRoration = KeeperBody::fieldFacing();
    _scale = rollSign();
    delayTo(
        [this] {
            if (_ani) _ani->playAni("fly2");
        },
        kPoseDelay);
    // Set before the delayed pose appears, so that it shows mirrored from its first frame.
    KeeperBody::mirror(gameObject(), "fly2", _scale);
    startRoutine(endPose(kEndDegrees, "fly2_end", _scale, kEndWait, _isEndAniPlayed));
    init();
}

bool KeeperFlyMiddleAI::isCompleteDown() {
    return completeAfterEndPose(_isEndAniPlayed, kEndDegrees);
}

}  // namespace brv
