/*
 * Places a defender away from his post, runs him back to it when active is called, and on arrival
 * hands over to a slide or to the end state. start must come before active, because it stores the
 * post in orgPos. The _actived and _arrived flags carry the progress to onLateUpdate, which makes
 * the hand-over.
 */
#include "kick/ai/dribble/DefendDribblingAI.hpp"

#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/SlideTacleAIForDribbling.hpp"
#include "kick/ai/dribble/DefendDribblingEndAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {

// Clears both velocities as well as switching the mode, so no earlier motion carries over into the
// next phase.
void setKinematic(GameObject& figure, bool on) {
    auto* rig = figure.getComponent<Rigidbody>();
    if (!rig) return;
    rig->setVelocity(glm::vec3(0.0f));
    rig->setAngularVelocity(glm::vec3(0.0f));
    rig->setIsKinematic(on);
}

}  // namespace

void DefendDribblingAI::start() {
    // He is moved by hand until his tackle; the slide alone needs his body in the world.
    setKinematic(gameObject(), true);
    orgPos = transform().position();
    // With speed 4 and time 2 he starts 8 m from orgPos along dir; a zero dir leaves him on it.
    transform().setPosition(orgPos + math::normalizedOrZero(dir) * speed * time);
    if (const GameObject* ball = _ball.get()) faceFlat(ball->transform().position());
}

void DefendDribblingAI::faceFlat(glm::vec3 target) {
    const glm::vec3 d = math::flat(target - transform().position());
    if (glm::length(d) > math::kNormalizeEpsilon)
        transform().setRotation(Transform::lookRotation(d));
}

// Runs him from wherever he stands to orgPos in t seconds, in a straight line. Passing the same
// time as in start gives the run the average speed of speed: 8 m in 2 s is 4 m/s.
void DefendDribblingAI::active(float t) {
    const glm::vec3 from = transform().position();
    const glm::vec3 to = orgPos;
    _run = currentTweens()
               .add(this, t, nullptr,
                    [this, from, to](float, float raw) {
                        transform().setPosition(from + (to - from) * raw);
                    })
               .onComplete([this] { _arrived = true; });
    if (auto* body = gameObject().getComponent<BasePlayer>()) {
        body->disableAni = true;
        body->run();
    }
    faceFlat(orgPos);
    _actived = true;
}

void DefendDribblingAI::onLateUpdate() {
    const GameSession* session = GameSession::instance;
    // A pause freezes his pose and also holds back the hand-over, even if he has already arrived.
    if (session && session->dribblingPaused) {
        if (_ani) _ani->paused = true;
        return;
    }
    if (_ani) _ani->paused = false;
    if (!_actived) {
        if (const GameObject* ball = _ball.get()) faceFlat(ball->transform().position());
        return;
    }
    if (!_arrived) return;
    if (useSlideTacke) {
        // Must come before the slide, which moves him by setting a velocity; a kinematic body
        // would not be carried by it. The other ending leaves him kinematic.
        setKinematic(gameObject(), false);
        setAI<SlideTacleAIForDribbling>();
    } else {
        setAI<DefendDribblingEndAI>();
    }
}

}  // namespace brv
