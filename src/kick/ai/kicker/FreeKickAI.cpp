/*
 * Keeps a kicker on the line through a resting ball and then runs him onto it. start() takes the
 * first line from goal and ball, and onUpdate() places him anew along shootDir until _shooting or
 * the session's shooted is set. shoot() hands over to the runUp() routine, which steers by
 * velocity and ends in ShootAI::shoot(). _shooting must be set before that run, or the per-frame
 * placement would pull him back to his spot.
 */
#include "kick/ai/kicker/FreeKickAI.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {

namespace {

using math::flat;

// A positive angle takes +z toward +x.
glm::vec3 turned(glm::vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * v;
}

}  // namespace

void FreeKickAI::start() {
    ShootAI::start();
    if (!GameSession::instance) return;
    if (_ani) _ani->playAni("freekick_stand");
    GameSession& session = *GameSession::instance;
    session.lastHitBallPlayer = &gameObject();
    session.setHoldingBallTeamMate(&gameObject());
    shootDir = flat(ballPos() - doorPos());
    updatePos(0.0f);
    session.lastAction = 1;
}

// Only the direction of shootDir counts here, so it may have any length; a near-zero one leaves
// him where he stands.
void FreeKickAI::updatePos(float angle) {
    const float l = glm::length(shootDir);
    if (l < 1e-5f) return;
    const glm::vec3 d = turned(shootDir / l, angle);
    glm::vec3 at = ballPos() + d * kBehindBall;
    // The ball's centre may lie above the ground, his feet may not.
    at.y = 0.0f;
    transform().setPosition(limited(at));
}

glm::vec3 FreeKickAI::limited(glm::vec3 at) const {
    const LevelData* level = ACam::levelData();
    const ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    if (!level || !cam) return at;
    if (level->camType == CamType::FORWARD || level->isSideCam()) {
        // The limits are asked for at his own depth, since they depend on z.
        const float maxX = cam->getMaxX(at.z) - kViewMargin;
        const float minX = cam->getMinX(at.z) + kViewMargin;
        if (at.x > maxX)
            at.x = maxX;
        else if (at.x < minX)
            at.x = minX;
    } else if (level->isCornorCam()) {
        at.z = std::min(at.z, doorPos().z + kBeyondGoal);
    }
    return at;
}

void FreeKickAI::onUpdate() {
    ShootAI::onUpdate();
    // The base update may have replaced this state, so nothing of his is moved after that.
    if (gone() || !GameSession::instance) return;
    adjustMoveRotation();
    const GameSession& session = *GameSession::instance;
    if (_shooting || session.shooted) return;
    // The session's direction points along the shot, his spot lies the other way. With no power
    // the last line is kept.
    if (session.powerPercent != 0.0f) shootDir = -session.shootDir;
    updatePos(0.0f);
}

void FreeKickAI::adjustMoveRotation() {
    const glm::vec3 wanted = flat(-shootDir);
    if (glm::dot(wanted, wanted) < 1e-10f) return;
    glm::quat now = transform().rotation();
    glm::quat goal = Transform::lookRotation(wanted);
    if (glm::dot(now, goal) < 0.0f) goal = -goal;  // blend the short way round
    // At 60 frames a second this is 5/60, about 0.08 of the remaining turn; the cap keeps frames
    // longer than 0.2 s from overshooting.
    const float share = std::min(1.0f, kTurnRate * engine().clock().deltaTime);
    transform().setRotation(glm::normalize(now * (1.0f - share) + goal * share));
}

void FreeKickAI::setPosForCurveShot() {
    _shooting = true;
    const float tapX = GameSession::instance ? GameSession::instance->touchPoint.x : 0.0f;
    // With shootDir along -z, a tap left of centre turns it by -40 degrees: he stands about 2.6 m
    // toward +x and 3.1 m behind the ball.
    updatePos(tapX < 0.0f ? -kCurveStep : kCurveStep);
}

void FreeKickAI::shoot() {
    if (gone() || !GameSession::instance) return;
    // ShootAI::start() made the body kinematic; the run-up moves it by velocity.
    if (Rigidbody* r = rig()) r->setIsKinematic(false);
    GameSession::instance->lastHitBallPlayer = &gameObject();
    _shooting = true;
    if (_ani) _ani->playAni("run", true);
    startRoutine(runUp());
}

Routine FreeKickAI::runUp() {
    const float speed = kRunUpSpeed * (player() ? player()->maxSpd : 5.0f);
    for (;;) {
        if (gone()) co_return;
        const glm::vec3 toBall = flat(ballPos() - transform().position());
        // The reach is measured with height, while the steering above is horizontal.
        if (glm::distance(transform().position(), ballPos()) <= kStrikeReach) break;
        if (glm::length(toBall) > 1e-5f) {
            transform().setRotation(Transform::lookRotation(toBall));
            setVelocity(glm::normalize(toBall) * speed);
        }
        co_await nextFrame();
    }
    // The heel test compares the shot with startForward, which must be his facing at the end of
    // the run, not the one from awake().
    startForward = transform().forward();
    ShootAI::shoot();
    // Scaled after the shot has begun, so a light shot, which halves the speed itself, leaves 0.35
    // of the run-up speed.
    setVelocity(velocity() * kAfterStrike);
}

}  // namespace brv
