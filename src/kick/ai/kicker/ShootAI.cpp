/*
 * Holds the ball in a pose that fits the touch zone, plays the shot and brings the kicker back
 * into play. start() freezes ball and body; shoot() frees the body, picks the animation and
 * schedules realShoot() for the moment of contact. When the animation ends, onShootAniEnd()
 * chooses a recovery by the animation's name, and the recoveries lead to switchAI(). _shootAniName
 * links these steps, so it must be set before the timing, shot type or recovery is asked for.
 * Delayed steps test gone() first, because the state may be replaced while they wait.
 */
#include "kick/ai/kicker/ShootAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/friend/FriendPlayerAI.hpp"
#include "kick/ai/friend/FriendPlayerWaitAI.hpp"
#include "kick/ai/kicker/PenaltyShootedAI.hpp"
#include "kick/ai/pass/GetPassBallAI.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/DaoGuaHelper.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/TargetPlayerFlag.hpp"
#include "kick/shot/Shoot.hpp"
#include "kick/visual/SimpleAni.hpp"
#include "kick/visual/SimpleShadow.hpp"

namespace brv {

namespace {

constexpr float kLightPower = 0.65f;  // at most this power a low tap plays the light shot
constexpr float kLightTapY = -0.35f;  // and above this tap height
// A cosine: the shot must point more than 120 degrees away from the direction to the ball.
constexpr float kBackOverHead = -0.5f;
constexpr float kTurnBackWait = 0.05f;  // game seconds
constexpr float kTurnBackTime = 0.3f;
constexpr float kTurnBackStep = 2.0f;  // degrees a frame
constexpr float kHeelWait = 0.15f;
constexpr float kHeelTurnTime = 0.4f;
constexpr float kHeelTurnStep = 8.0f;
constexpr float kRunOnShare = 0.2f;  // of the way back to his first facing
constexpr float kFriendReactScale = 0.01f;

using math::flat;

glm::vec3 unitOrZero(glm::vec3 v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : glm::vec3(0.0f);
}

// Degrees between two directions; 0 when either has no length.
float angleBetween(glm::vec3 a, glm::vec3 b) {
    const float l = glm::length(a) * glm::length(b);
    if (l < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / l, -1.0f, 1.0f)));
}

}  // namespace

// Names the pose whose holdPoint carries the ball; setBallPos() looks that point up on the figure.
const char* ShootAI::holdPose(TouchPoint point) {
    switch (point) {
        case TouchPoint::TOP:
            return "stopBall_top";
        case TouchPoint::HIGH:
            return "stopBall_tall";
        case TouchPoint::MIDDLE:
            return "stopBall_middle";
        case TouchPoint::LOW:
            break;
    }
    return "stopBall_low";
}

namespace {
// Needs a live session, as the instance is not tested here; start(), shoot() and onUpdate() test
// it before they call this.
GameSession& session() { return *GameSession::instance; }
}  // namespace

// ---- parts of the figure

BasePlayer* ShootAI::player() const { return gameObject().getComponent<BasePlayer>(); }
Rigidbody* ShootAI::rig() const { return gameObject().getComponent<Rigidbody>(); }
PlayerMove* ShootAI::move() const { return gameObject().getComponent<PlayerMove>(); }

glm::vec3 ShootAI::ballPos() const {
    return _ball ? _ball->transform().position() : glm::vec3(0.0f);
}

glm::vec3 ShootAI::doorPos() const {
    return _door ? _door->transform().position() : KickPitch::kDoorPos;
}

void ShootAI::setVelocity(glm::vec3 v) const {
    if (Rigidbody* r = rig()) r->setVelocity(v);
}

glm::vec3 ShootAI::velocity() const {
    Rigidbody* r = rig();
    return r ? r->velocity() : glm::vec3(0.0f);
}

// ---- holding

void ShootAI::awake() {
    BaseAI::awake();
    // The facing that the heel test uses, unless a subclass renews it before the shot.
    startForward = transform().forward();
}

void ShootAI::start() {
    if (!GameSession::instance) return;
    session().setHoldingBallTeamMate(&gameObject());
    // Recorded before a shot turns him; the run-on after a low shot leans back toward it.
    _orgRotation = transform().rotation();
    if (_ani) _ani->paused = true;
    goShootState();
    if (TargetPlayerFlag* flag = gameObject().getComponent<TargetPlayerFlag>())
        flag->hitBall = true;
}

void ShootAI::goShootState() {
    session().lastHitBallPlayer = &gameObject();
    if (GameObject* b = _ball.get()) {
        // The held ball must neither fall nor push against his body, so its physics and collider
        // are both off.
        if (auto* r = b->getComponent<Rigidbody>()) r->setIsKinematic(true);
        if (auto* c = b->getComponent<Collider>()) c->setEnabled(false);
    }
    BasePlayer* body = player();
    if (body) body->toogleBallTriggers(false);
    if (Rigidbody* r = rig()) {
        r->setIsKinematic(true);
        r->setVelocity(glm::vec3(0.0f));
    }
    // Without this flag neither the pose nor the ball's place is touched, but the bodies above are
    // already frozen.
    if (!needSetBallPos) return;
    if (body) body->stopBall(touchPoint, transform().rotation());
    setBallPos();
}

void ShootAI::setBallPos() {
    GameObject* b = _ball.get();
    GameObject* hold = KickFigure::namedPoint(gameObject(), holdPose(touchPoint), "holdPoint");
    if (!b || !hold) return;
    const glm::vec3 at = hold->transform().position();
    const glm::vec3 was = b->transform().position();
    // Only the horizontal place follows the pose; the ball keeps its height.
    b->transform().setPosition({at.x, was.y, at.z});
}

// ---- the shot

void ShootAI::shoot(Shoot& shot) {
    // Stored before the virtual call, since the kick comes later: FreeKickAI runs up first, and
    // realShoot() reads it at contact.
    _shot = &shot;
    shoot();
}

void ShootAI::shoot() {
    // One kick a touch: a second shot while this one plays would launch the ball twice.
    if (gone() || !GameSession::instance || !_shootAniName.empty()) return;
    // start() made him kinematic, and the shot goes on to set velocities.
    if (Rigidbody* r = rig()) r->setIsKinematic(false);
    session().lastHitBallPlayer = &gameObject();
    showShootAni();
    _shooting = true;
    // Must follow showShootAni(), because the release time depends on the animation now playing.
    startRoutine(after(getShootTime(), &ShootAI::realShoot));
    // shooting lasts until realShoot() clears it, while shooted stays set past the kick.
    session().shooted = session().shooting = true;
}

std::string ShootAI::getShootAniName() const {
    // The heel comes before the zones, so a shot back past him overrides the low and middle
    // animations.
    if (needHeelShoot()) return "shoot_heel";
    const GameSession& s = session();
    switch (touchPoint) {
        case TouchPoint::TOP: {
            const glm::vec3 toBall = unitOrZero(flat(ballPos() - transform().position()));
            return glm::dot(unitOrZero(s.shootDir), toBall) < kBackOverHead ? "shoot_daogua"
                                                                            : "shoot_top";
        }
        case TouchPoint::HIGH:
            return "shoot_tall";
        case TouchPoint::LOW:
            if (isCurveShoot()) return "shoot_free";
            // Reached only by a shot that is not curled. Power 0.5 with a tap at y = -0.1 is
            // light; the same power at y = -0.4 plays the low shot.
            if (s.powerPercent <= kLightPower && s.touchPoint.y > kLightTapY) return "shoot_light";
            return "shoot_low";
        case TouchPoint::MIDDLE:
            break;
    }
    return "shoot_middle";
}

bool ShootAI::isCurveShoot() const {
    return touchPoint == TouchPoint::LOW && std::abs(session().touchPoint.x) >= kCurveTapX;
}

// Fits a ball at foot or chest height that is not too high, with the shot at least kHeelAngle off
// the given facing. A zero vector has no angle, so it does not count as a heel shot.
bool ShootAI::heelShotAgainst(glm::vec3 facing) const {
    if (touchPoint != TouchPoint::MIDDLE && touchPoint != TouchPoint::LOW) return false;
    if (ballPos().y > kHeelMaxHeight) return false;
    const glm::vec3 dir = session().shootDir;
    if (glm::length(facing) == 0.0f || glm::length(dir) == 0.0f) return false;
    return angleBetween(facing, dir) >= kHeelAngle;
}

bool ShootAI::needHeelShoot() const { return heelShotAgainst(startForward); }

float ShootAI::getShootAniScaleX() const {
    // A shot to his right mirrors the animation with -1; one straight ahead, where the product is
    // 0, does too.
    return glm::dot(session().shootDir, transform().right()) < 0.0f ? 1.0f : -1.0f;
}

void ShootAI::showShootAni() {
    _shootAniName = getShootAniName();
    if (_shootAniName == "shoot_daogua") gameObject().addComponent<DaoGuaHelper>();
    if (_shootAniName == "shoot_light") setVelocity(velocity() * 0.5f);
    // The side must be read before he turns below: once he faces the shot, its sideways share is
    // close to 0 and left and right are lost.
    if (GameObject* holder = gameObject().find("body/" + _shootAniName))
        holder->transform().setLocalScale({getShootAniScaleX(), 1.0f, 1.0f});
    const glm::vec3 look = flat(session().shootDir);
    if (glm::length(look) > 1e-5f) {
        const bool heel = _shootAniName == "shoot_heel";
        const glm::quat was = transform().rotation();
        // For the heel he faces away from the shot, as the ball leaves behind him.
        transform().setRotation(Transform::lookRotation(heel ? -look : look));
        // He turns about the ball he holds, so that it stays where his pose holds it instead of
        // ending up at his side, in the way of his own body as it leaves. The heel flick and
        // the overhead kick play it behind him.
        if (!heel && _shootAniName != "shoot_daogua" && _ball) {
            const glm::vec3 b = flat(ballPos());
            // The offset from the ball is turned by the same change of rotation as he is. Standing
            // 1 m behind the ball on -z and turning from +z to +x, he moves from (0, 0, -1) to
            // (-1, 0, 0) relative to it, still behind it. His height is added back because the
            // offset is flat.
            const glm::vec3 turned =
                transform().rotation() * glm::inverse(was) * flat(transform().position() - b);
            transform().setPosition(b + turned + glm::vec3(0.0f, transform().position().y, 0.0f));
        }
    }
    if (gone()) return;
    if (BasePlayer* body = player()) body->disableAni = true;
    // The animation can end after this state is gone, so the callback holds a handle, which then
    // yields null, and not a bare pointer.
    Handle<ShootAI> self(this);
    if (_ani)
        _ani->playAni(_shootAniName, false, [self] {
            if (ShootAI* s = self.get()) s->onShootAniEnd();
        });
}

float ShootAI::getShootTime() const {
    // Tested first, so a curled shot keeps its own release time whatever animation is current.
    if (isCurveShoot()) return kCurveReleaseTime;
    if (_ani && _ani->currentAniName() == "shoot_low") return kLowReleaseTime;
    return kReleaseTime;
}

SHOOT_TYPE ShootAI::shootType() const {
    if (_shootAniName == "shoot_daogua") return SHOOT_TYPE::BICYCLE;
    if (_shootAniName == "shoot_heel") return SHOOT_TYPE::HEEL;
    if (_shootAniName == "shoot_top") return SHOOT_TYPE::HEAD;
    return SHOOT_TYPE::NORMAL;
}

void ShootAI::realShoot() {
    if (gone()) return;
    Shoot* shot = _shot.get();
    // A Shoot handed to shoot() wins; otherwise the one on the ball is used.
    if (!shot && _ball) shot = _ball->getComponent<Shoot>();
    if (shot) shot->realShoot(shootType());
    // Cleared even when there was no Shoot to call, so the session does not stay in the shooting
    // phase.
    session().isPlayerNotShooted = false;
    session().shooting = false;
}

// ---- recovery

void ShootAI::onShootAniEnd() {
    if (gone()) return;
    setVelocity(glm::vec3(0.0f));
    // Middle and curled shots turn him back by way of the pose, the heel has its own routine, and
    // the others wait getResumeTime() before they get up or resume.
    const std::string& name = _shootAniName;
    if (name == "shoot_middle" || name == "shoot_free") {
        // The routine takes the name by value, so it does not depend on this reference while it
        // waits.
        startRoutine(turnBack(name, kTurnBackWait));
        return;
    }
    if (name == "shoot_heel") {
        startRoutine(heelRecovery());
        return;
    }
    startRoutine(
        after(getResumeTime(), name == "shoot_daogua" ? &ShootAI::getup : &ShootAI::resumeState));
    if (name == "shoot_low" && isRunning) {
        if (BasePlayer* body = player()) {
            body->disableAni = false;
            body->stand();
        }
        const glm::vec3 first = _orgRotation * glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 now = transform().forward();
        // A low shot on the run lets him drift on at 1 m/s. If he first faced +z and now faces +x,
        // the blend is (0.8, 0, 0.2), about 14 degrees back toward his first facing.
        setVelocity(unitOrZero(now + (first - now) * kRunOnShare));
    }
}

float ShootAI::getResumeTime() const {
    const std::string name = _ani ? _ani->currentAniName() : std::string();
    if (name == "shoot_middle" || name == "shoot_tall" || name == "shoot_low") return 0.15f;
    if (name == "shoot_daogua") return 0.4f;
    if (name == "shoot_heel") return 0.0f;
    // Reached by headers, light shots, a missing animation and other names; only a curled shot
    // that is not light waits the longer time.
    return isCurveShoot() && name != "shoot_light" ? 0.15f : 0.05f;
}

Routine ShootAI::after(float wait, void (ShootAI::*step)()) {
    co_await seconds(wait);
    // Whatever replaced this state during the wait must not have the step run on its figure.
    if (!gone()) (this->*step)();
}

Routine ShootAI::turnToBall(float time, float degreesPerFrame) {
    // Time ends the turn, while the step is per frame: at 60 frames a second, 0.3 s at 2 degrees
    // turns him about 36 degrees at most, and the heel's 0.4 s at 8 degrees about 192.
    const double until = engine().clock().time + time;
    while (engine().clock().time < until) {
        if (gone()) co_return;
        if (PlayerMove* m = move()) m->looAtTarget(ballPos(), degreesPerFrame);
        co_await nextFrame();
    }
}

Routine ShootAI::turnBack(std::string animation, float wait) {
    co_await seconds(wait);
    if (gone()) co_return;
    GameObject* holder = gameObject().find("body/" + animation);
    if (holder && holder->childCount() > 0) {
        // The figure takes over the direction in which the animated body ended, so that he does
        // not snap round when the stand replaces it; hence this is read before stand1 plays.
        GameObject* last = holder->child(holder->childCount() - 1);
        if (GameObject* facing = last->childByName("body")) {
            // Through the whole matrix, so a mirrored animation turns him the mirrored way.
            const glm::vec3 f = flat(
                glm::vec3(facing->transform().localToWorld() * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)));
            if (glm::length(f) > 1e-5f) transform().setRotation(Transform::lookRotation(f));
        }
    }
    if (_ani) _ani->playAni("stand1");
    co_await turnToBall(kTurnBackTime, kTurnBackStep);
    if (!gone()) resumeState();
}

Routine ShootAI::heelRecovery() {
    if (BasePlayer* body = player()) body->disableAni = false;
    co_await seconds(kHeelWait);
    if (gone()) co_return;
    co_await turnToBall(kHeelTurnTime, kHeelTurnStep);
    // Goes straight to switchAI() without resumeState(), so _stateResumed stays false and
    // onUpdate() does not change the state during the turn.
    if (!gone()) switchAI();
}

void ShootAI::getup() {
    if (gone()) return;
    // Multiplied on the right, this is a half turn about his own up axis, made before the
    // getting-up animation starts.
    transform().setRotation(transform().rotation() *
                            glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    Handle<ShootAI> self(this);
    if (!_ani) {
        resumeState();
        return;
    }
    if (BasePlayer* body = player()) body->disableAni = true;
    _ani->playAni("getup", false, [self] {
        ShootAI* s = self.get();
        if (!s || s->gone()) return;
        if (auto* shadow = s->gameObject().getComponent<SimpleShadow>())
            shadow->setShadowEnable(true);
        s->resumeState();
    });
}

void ShootAI::resumeState() {
    if (gone()) return;
    if (BasePlayer* body = player()) {
        body->stand();
        body->disableAni = false;
    }
    // From here onUpdate() may change the state before kSwitchDelay has passed. If it does, the
    // gone() test in after() drops the pending switch.
    _stateResumed = true;
    startRoutine(after(kSwitchDelay, &ShootAI::switchAI));
}

void ShootAI::switchAI() {
    if (gone()) return;
    // Undoes the switching off in goShootState(), before the next state takes over.
    if (BasePlayer* body = player()) body->toogleBallTriggers(true);
    const LevelData* level = ACam::levelData();
    // Tested before the academy, so a pass level there still moves on; otherwise an academy kicker
    // stays in this state.
    if (level && level->isPass()) {
        setAI<GetPassBallAI>();
        return;
    }
    if (GameSession::mode == GameMode::ACADEMY) return;
    if (level && (level->isPenalty() || level->isFreeKick()))
        setAI<PenaltyShootedAI>();
    else
        setAI<FriendPlayerAI>()->reactTimeScale = kFriendReactScale;
    if (_ani) _ani->paused = false;
}

void ShootAI::onUpdate() {
    // Before he has recovered, an outcome must not cut off the shot or its recovery.
    if (!_stateResumed || !GameSession::instance) return;
    if (session().isWin() || session().isLose()) {
        setAI<FriendPlayerAI>();
        return;
    }
    // A cleared shot flag with no outcome sends him back to waiting.
    if (!session().shooted) setAI<FriendPlayerWaitAI>();
}

void ShootAI::onDestroy() {
    _destroyed = true;
    BaseAI::onDestroy();
}

}  // namespace brv
