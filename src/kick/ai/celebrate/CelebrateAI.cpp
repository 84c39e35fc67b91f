/*
 * Moves the scorer from a run into one of two endings. start picks the target, and onUpdate steers
 * toward it while _canMove holds; a tap leads to tumble, arrival or the time limit to startSlide.
 * Both endings clear _canMove for good, so the first one reached stays. _isSlide is set by the
 * slide alone and lets onFixedUpdate hold the body straight, while a tumbling body is left to
 * physics.
 */
#include "kick/ai/celebrate/CelebrateAI.hpp"

#include <glm/geometric.hpp>

#include "base/log/Log.hpp"
#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene3d/Camera.hpp"
#include "kick/ai/react/ReactionMotion.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {
namespace {

void setFriction(GameObject& figure, float friction) {
    if (auto* c = figure.getComponent<Collider>()) {
        // Changes a copy and sets it back, so the collider's other material values stay as they
        // were.
        PhysicMaterial m = c->material();
        m.dynamicFriction = friction;
        c->setMaterial(m);
    }
}

bool cornerCamera() {
    const LevelData* level = ACam::levelData();
    return level &&
           (level->camType == CamType::LEFT_CORNOR || level->camType == CamType::RIGHT_CORNOR);
}

}  // namespace

// Adds to the constraints already set and leaves rotation about the vertical axis as it was.
void CelebrateAI::keepUpright(GameObject& figure) {
    if (auto* rig = figure.getComponent<Rigidbody>())
        rig->setConstraints(rig->constraints() | RigidbodyConstraints::FreezeRotationX |
                            RigidbodyConstraints::FreezeRotationZ);
}

glm::vec3 CelebrateAI::pickTarget(GameObject& figure) {
    const glm::vec3 goal = GameConfig::doorPos;
    if (cornerCamera()) return {goal.x, 0.0f, goal.z + Random::range(-50.0f, 0.0f)};
    const glm::vec3 at = figure.transform().position();
    // With the goal at z 0, a figure at z -20 is more than 15 short of it and gets z 10; one at z
    // -10 gets z -40. In both cases x falls within 50 of the goal's.
    glm::vec3 target{goal.x + Random::range(-50.0f, 50.0f), 0.0f,
                     goal.z - at.z > 15.0f ? at.z + 30.0f : at.z - 30.0f};
    // A target almost under his feet would end the run at once.
    if (glm::distance(target, glm::vec3(at.x, 0.0f, at.z)) < 6.0f) target.z -= 10.0f;
    return target;
}

void CelebrateAI::start() {
    keepUpright(gameObject());
    celebratePos = pickTarget(gameObject());
    celebrateTime = ReactionMotion::now();
}

void CelebrateAI::onUpdate() {
    if (!_canMove) return;
    // The tap is tested before the time and distance limits, so it wins in a frame where both
    // apply.
    if (!_isSlide && tappedOnMe()) {
        tumble();
        return;
    }
    auto* body = gameObject().getComponent<BasePlayer>();
    if (body) body->goalRun();
    glm::vec3 to = celebratePos - transform().position();
    to.y = 0.0f;
    // Ending the run within about 2.83 m also keeps a zero vector away from normalize below.
    if (ReactionMotion::now() - celebrateTime > kRunTime || glm::dot(to, to) < kArrived2) {
        _canMove = false;
        startSlide();
        return;
    }
    transform().setRotation(ReactionMotion::lookFlat(transform(), to));
    ReactionMotion::setFlatVelocity(gameObject(), glm::normalize(to) * kRunSpeed);
}

void CelebrateAI::startSlide() {
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->slide();
    if (auto* rig = gameObject().getComponent<Rigidbody>())
        rig->setConstraints(rig->constraints() | RigidbodyConstraints::FreezeRotation);
    setFriction(gameObject(), kSlideFriction);
    _isSlide = true;
}

void CelebrateAI::onFixedUpdate() {
    if (!_isSlide) return;
    const glm::vec3 e = transform().eulerAngles();
    // Takes out the tilt about x and keeps the other two angles.
    transform().setEulerAngles({0.0f, e.y, e.z});
    if (auto* rig = gameObject().getComponent<Rigidbody>()) rig->setAngularVelocity(glm::vec3(0));
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->slide();
}

bool CelebrateAI::tappedOnMe() const {
    Engine& e = engine();
    if (!e.input().pointerPressed()) return false;
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Ray ray = cam->screenPointToRay(e.input().pointerPosition());
    const GameObject* holder =
        GameSession::instance ? GameSession::instance->HoldingBallTeamMate().get() : nullptr;
    // Goes through the hits along the whole ray, so a collider in front of the scorer does not
    // block the tap. The scorer must also be the session's ball holder; without a session, holder
    // is null and nothing matches.
    for (const RaycastHit& hit : e.physics().raycastAll(ray.origin, ray.direction)) {
        const Rigidbody* rig = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
        const GameObject* owner = rig ? &rig->gameObject() : nullptr;
        if (owner && owner == holder && owner == &gameObject()) return true;
    }
    return false;
}

void CelebrateAI::tumble() {
    log::warn("CLCIK PLAYER");
    _canMove = false;
    if (auto* body = gameObject().getComponent<BasePlayer>()) body->disableAni = true;
    if (_ani) _ani->playAni("stand1");
    if (auto* rig = gameObject().getComponent<Rigidbody>()) {
        // Lifts the freeze set by keepUpright, which would otherwise hold him upright against the
        // torque.
        rig->setConstraints(RigidbodyConstraints::None);
        transform().setPosition(transform().position() + glm::vec3(0.0f, 0.1f, 0.0f));
        rig->addForce(kTumbleImpulse * (transform().forward() + glm::vec3(0, 1, 0)),
                      ForceMode::Impulse);
        rig->addTorque(transform().transformDirection({kTumbleTorque, 0.0f, 0.0f}),
                       ForceMode::Impulse);
    }
    setFriction(gameObject(), kTumbleFriction);
    if (auto* shadow = gameObject().getComponent<SimpleShadow>()) shadow->isCapsule = true;
}

}  // namespace brv
