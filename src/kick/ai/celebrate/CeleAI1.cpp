/*
 * Plays a celebration in three phases, told apart by _jumping and _done: running to a target, in
 * the air, and landed. onUpdate steers the run until time or distance ends it, then leap starts
 * the jump in that same frame. Later frames wait for the ground, play the landing once and then do
 * nothing. The target and the frozen tilt come from CelebrateAI.
 */
#include "kick/ai/celebrate/CeleAI1.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/OtherItemConProxy.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/ai/celebrate/CelebrateAI.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

bool CeleAI1::owned() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    const OtherItemVO* item = OtherItemConProxy::instance().getItemVOByID(career->celeAni);
    return item && item->cele1;
}

void CeleAI1::start() {
    CelebrateAI::keepUpright(gameObject());
    celebratePos = CelebrateAI::pickTarget(gameObject());
    celebrateTime = ReactionMotion::now();
}

void CeleAI1::onUpdate() {
    if (_done) return;
    auto* body = gameObject().getComponent<BasePlayer>();
    if (_jumping) {
        // The figure may still count as grounded just after take-off, so a landing is accepted
        // only after kLandAfter. Without a BasePlayer that time alone decides.
        if ((!body || body->ground) && ReactionMotion::now() - _startTime > kLandAfter) {
            if (auto* rig = gameObject().getComponent<Rigidbody>())
                rig->setAngularVelocity(glm::vec3(0.0f));
            if (_ani) _ani->playAni("cele1_drop");
            _done = true;
        }
        return;
    }
    if (body) body->run();
    glm::vec3 to = celebratePos - transform().position();
    to.y = 0.0f;
    // The 8 is in squared metres, about 2.83 m; it also keeps a zero vector away from normalize.
    if (ReactionMotion::now() - celebrateTime <= kRunTime && glm::dot(to, to) >= 8.0f) {
        transform().setRotation(ReactionMotion::lookFlat(transform(), to));
        ReactionMotion::setFlatVelocity(gameObject(), glm::normalize(to) * kRunSpeed);
        return;
    }
    leap();
}

void CeleAI1::leap() {
    _jumping = true;
    _startTime = ReactionMotion::now();
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("cele1");
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        const glm::vec3 v = rig->velocity();
        // A run at 5 m/s leaves 1.5 m/s along the ground.
        rig->setVelocity({kLeapCarry * v.x, kLeapUp, kLeapCarry * v.z});
    }
    Transform* t = &transform();
    // Both ends of the turn are fixed at take-off; with _jumping set, onUpdate no longer turns him
    // against the tween.
    const glm::quat from = t->rotation();
    const glm::quat to = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)) * from;
    tweenFromTo<float>(&gameObject(), 0.0f, 1.0f, kTurnTime,
                       [t, from, to](float k) { t->setRotation(glm::slerp(from, to, k)); });
    t->setPosition(t->position() + glm::vec3(0.0f, 0.1f, 0.0f));
}

}  // namespace brv
