/*
 * Lets the keeper's motion die out before he is posed. start raises the angular drag and launches
 * waitToSettle, which checks time and speed each frame and then calls sad to stop the body and
 * choose the pose. towardPos stands apart from this sequence and only turns him.
 */
#include "kick/ai/keeper/KeeperSadAI.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

void KeeperSadAI::start() {
    _startTime = ReactionMotion::now();
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setAngularDrag(kAngularDrag);
    startRoutine(waitToSettle());
}

Routine KeeperSadAI::waitToSettle() {
    while (ReactionMotion::now() - _startTime < kSettle ||
           ReactionMotion::speed2(gameObject()) >= 0.1f)
        co_await nextFrame();
    // Another state may have taken over during the wait, and its pose must not be replaced.
    if (!replaced()) sad();
}

void KeeperSadAI::sad() {
    if (auto* body = gameObject().getComponent<APlayer>()) body->disableAni = true;
    auto* rig = gameObject().getComponent<Rigidbody>();
    KeeperBody::hold(rig, KeeperHold::Standing);
    ReactionMotion::stopBody(gameObject());
    if (!_ani) return;
    const int n = Random::range(1, 5);
    const float offGoal = ReactionMotion::flatAngle(transform().forward(), {0, 0, 1});
    // The chance is drawn only when he faces within 95 degrees of +z, so a keeper looking down the
    // field never shows this pose.
    if (offGoal < kFacesGoal && Random::value() <= kLookAtNetChance) {
        _ani->playAni("disappoint5");
        return;
    }
    static constexpr const char* kPoses[] = {"sad", "disappoint1", "disappoint2", "disappoint3"};
    _ani->playAni(kPoses[n - 1], n >= 3);
}

void KeeperSadAI::towardPos(glm::vec3 target) {
    const auto* body = gameObject().getComponent<APlayer>();
    if (body && !body->ground) return;
    transform().setRotation(ReactionMotion::lookFlat(transform(), transform().position() - target));
}

}  // namespace brv
