/*
 * Decides each frame what the keeper does about the ball: wait, react, save, run or take position.
 * onUpdate walks an ordered chain of checks; a check that returns true has claimed the frame, and
 * many of them hand over to another state by setAI. The middle of the chain shares one forecast,
 * _collidePlanePoint, the place and time at which the ball crosses the keeper's z plane. Touches
 * of the ball arrive separately through the listeners set in init() and lead to the catch. Larger
 * z is nearer his own goal line.
 */
#include "kick/ai/keeper/KeeperAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/ability/InitKeeperAbility.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"
#include "kick/ai/keeper/KeeperFlyHighAI.hpp"
#include "kick/ai/keeper/KeeperFlyLowAI.hpp"
#include "kick/ai/keeper/KeeperFlyMiddleAI.hpp"
#include "kick/ai/keeper/KeeperHappyAI.hpp"
#include "kick/ai/keeper/KeeperHoldBallAI.hpp"
#include "kick/ai/keeper/KeeperJumpBackAI.hpp"
#include "kick/ai/keeper/KeeperJumpUpAI.hpp"
#include "kick/ai/keeper/KeeperLateAI.hpp"
#include "kick/ai/keeper/KeeperSaveBackAI.hpp"
#include "kick/ai/keeper/KeeperSaveLowAI.hpp"
#include "kick/ai/keeper/KeeperStandPoint.hpp"
#include "kick/ai/keeper/KeeperWaitAI.hpp"
#include "kick/ai/keeper/SetKeeperAIWhenGoalCommand.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/MovePredict.hpp"
#include "kick/figure/BaseKeeper.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/SimpleAni.hpp"

namespace brv {
namespace {

constexpr float kDangerRay = 35.0f;   // metres
constexpr float kLeapGravity = 5.5f;  // half the ball's gravity, in the leap formulas
constexpr float kOffLine = 0.5f;      // targets stay this far in front of the goal line
// Vectors shorter than this count as having no direction and are not normalized.
constexpr float kTiny = 1e-5f;

using math::flat;
float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(flat(b - a)); }
glm::vec3 door() { return GameConfig::doorPos; }
// Limits z only: with the goal line at z 50, a target at 50.2 becomes 49.5 and one at 40 stays.
glm::vec3 offLine(glm::vec3 p) { return {p.x, p.y, std::min(p.z, door().z - kOffLine)}; }
GameSession& session() { return *GameSession::instance; }

}  // namespace

// ---- creation

void KeeperAI::awake() {
    BaseAI::awake();
    // In a replay the state switches itself off before it looks up the ball or registers for
    // touches.
    if (GameSession::isReplay) {
        setEnabled(false);
        return;
    }
    GameObject* ball = _ball.get();
    if (ball) {
        _ballCom = ball->getComponent<Ball>();
        _predict = ball->getComponent<MovePredict>();
        _ballTrans = &ball->transform();
        _ballRig = ball->getComponent<Rigidbody>();
    }
    _myRig = gameObject().getComponent<Rigidbody>();
    _myTrans = &transform();
    keeper = gameObject().getComponent<BaseKeeper>();
    InitKeeperAbility().init(*this);
    _levelData = LevelManager::instance().getDataByLevel(GameSession::level());
    // Comes last because init() uses the ball, rigidbody and keeper pointers fetched above.
    init();
}

void KeeperAI::init() {
    doorDangerTriggerLayer = layerBit(KickPhysics::kDoorDangerLayer);
    // The capsule as the figure is built: the save decisions are made against it.
    _keeperTall = KickPhysics::kKeeperHeight;
    keeperRadis = KickPhysics::kKeeperRadius;
    if (_ani) _ani->playAni("stand");
    if (keeper) keeper->disableAni = false;
    ballRadius = _ballCom ? _ballCom->radius() : KickPhysics::kBallRadius;
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBall(t, p); },
                 [this](BallTrigger& t, TouchPoint p) { onHitBallStay(t, p); });
    KeeperBody::hold(_myRig, KeeperHold::Standing);
    moveComp = gameObject().getComponent<PlayerMove>();
    if (moveComp) moveComp->rotateSpd = 10.0f;
}

// ---- the frame

void KeeperAI::onUpdate() {
    if (!GameSession::instance || !_ballTrans || !_myRig) return;
    // Zero stands for "not started": the first frame that sees the shot sets the time, and
    // onHitBall measures the reaction delay from it.
    if (_startTime == 0.0f && session().shooted) _startTime = now();
    // The order is the priority. The fourth entry decides nothing and returns false; it refreshes
    // the danger flag and the crossing point, so checks that read them must stay below it.
    runChecks({
        [this] { return checkIsGameEnd(); },
        [this] { return checkIsWaitShoot(); },
        [this] { return checkIsLate(); },
        [this] {
            _isBallInDangerTrigger = isBallInDangerTrigger();
            calBallReachPlanePos();
            return false;
        },
        [this] { return checkNeedReactNow(); },
        [this] { return checkIsReact(); },
        [this] { return checkNeedJumpToCatchDropBall(); },
        [this] { return checkNeedJumpOrFly(); },
        [this] { return checkNeedMoveToBall(); },
        [this] { return checkNeedMoveBack(); },
        [this] { return checkNeedMoveToCollidePoint(); },
        [this] { return checkNeedRunPosition(); },
        [this] { return checkNeedRunForCornorBall(); },
        [this] {
            // Reached when no check claimed the frame; he turns to the ball only when almost at
            // rest.
            if (glm::length(_myRig->velocity()) < 1.0f) towardTarget(_ball.get(), false);
            return true;
        },
    });
}

float KeeperAI::now() const { return static_cast<float>(engine().clock().time); }
glm::vec3 KeeperAI::K() const { return _myTrans->position(); }
glm::vec3 KeeperAI::B() const { return _ballTrans->position(); }
glm::vec3 KeeperAI::V() const { return _ballRig->velocity(); }
float KeeperAI::horizontalToBall() const { return flatDistance(K(), B()); }
float KeeperAI::ballFlatSpeed() const { return glm::length(flat(V())); }
// Height of the crossing point over the top of his capsule: for a keeper 1.8 m tall standing at
// height 0, a crossing at 2.3 m gives 0.5 and one at 1.0 m gives -0.8.
float KeeperAI::dy() const { return _collidePlanePoint.pos.y - (K().y + _keeperTall); }
float KeeperAI::side() const { return std::abs(_collidePlanePoint.pos.x - K().x); }

// True when the ball's present direction meets the danger layer within kDangerRay and its path is
// flatter than 45 degrees: velocity (0, 6, 8) can pass, (0, 9, 8) cannot. A resting ball fails,
// since 0 is not less than 0.
bool KeeperAI::isBallInDangerTrigger() const {
    const glm::vec3 v = V();
    const glm::vec3 dir = glm::length(v) > kTiny ? glm::normalize(v) : glm::vec3(0.0f);
    if (!engine().physics().raycast(B(), dir, kDangerRay, doorDangerTriggerLayer,
                                    TriggerQuery::Collide))
        return false;
    return std::abs(v.y) < ballFlatSpeed();
}

// Takes the straight path to the keeper's z, then lowers it by the fall during the flight, never
// below the ball's radius. With gravity 11, a ball 10 m away closing at 20 m/s arrives in 0.5 s
// and drops 0.5 * 11 * 0.25 = 1.375 m.
void KeeperAI::calBallReachPlanePos() {
    const glm::vec3 b = B(), v = V(), k = K();
    const glm::vec3 toKeeper = flat(k - b);
    const float along =
        glm::length(toKeeper) > kTiny ? glm::dot(v, glm::normalize(toKeeper)) : 0.0f;
    // A ball that is not closing on the keeper never reaches his plane.
    if (glm::length(v) <= kTiny || b.z >= k.z || along <= kTiny) {
        _collidePlanePoint.pos = b;
        // The negative time marks a ball that will not cross; the point is then just the ball's
        // own position.
        _collidePlanePoint.reachTime = -1.0f;
        return;
    }
    const glm::vec3 p = KeeperBody::pathAtZ(b, v, k.z);
    const float t = glm::length(toKeeper) / along;
    const float g = _ballCom ? _ballCom->realGravity() : Ball::kGravity;
    _collidePlanePoint.pos = {p.x, std::max(p.y - 0.5f * g * t * t, ballRadius), p.z};
    _collidePlanePoint.reachTime = t;
}

glm::vec3 KeeperAI::getRealCollidePointBySpin(glm::vec3 point, float reachTime) const {
    if (!_ballCom || _ballCom->deltaTime <= 0.0f) return point;
    const float ax = _ballCom->deltaVel.x / _ballCom->deltaTime;
    const float lead = 0.9f * reachTime;
    point.x += std::clamp(0.5f * ax * lead * lead, -0.5f, 0.5f);
    return point;
}

// ---- the checks, in chain order

bool KeeperAI::checkIsGameEnd() {
    if (session().isLose()) {
        setAI<KeeperHappyAI>();
        return true;
    }
    if (!session().isWin()) return false;
    SetKeeperAIWhenGoalCommand().excute(*this, *_ballTrans);
    return true;
}

bool KeeperAI::checkIsWaitShoot() {
    if (session().shooted) return false;
    setAI<KeeperWaitAI>();
    return true;
}

// Catches the case of a fast ball that is already level with him or up to 2 m behind, still
// heading for the danger layer. It runs before the shared flag is refreshed, so it casts its own
// ray.
bool KeeperAI::checkIsLate() {
    const glm::vec3 k = K(), b = B();
    const float d = glm::distance(k, b);
    if (d <= 1.0f || d >= 5.0f) return false;
    if (b.z - k.z < 0.0f || b.z - k.z >= 2.0f || b.y - k.y >= 2.0f) return false;
    if (glm::length(V()) <= 2.0f * maxRunSpd || !isBallInDangerTrigger()) return false;
    setAI<KeeperLateAI>();
    return true;
}

// A reflex save for a shot from close range that arrives within 0.255 s. It has to come before
// checkIsReact, which would claim these frames for the reaction delay and leave him standing.
bool KeeperAI::checkNeedReactNow() {
    if (reactDelay * reactMultipiler <= 0.0f || horizontalToBall() >= 4.0f) return false;
    if (!_isBallInDangerTrigger || glm::dot(flat(K() - B()), V()) <= 0.0f) return false;
    if (timeInPlay() > std::max(reactDelay, 0.15f)) return false;
    if (t() <= 0.0f || t() > 0.255f || ballFlatSpeed() <= maxRunSpd) return false;
    const float up = dy();
    // High means over his head, or at most 0.5 m below its top while the ball climbs faster than 4
    // m/s.
    const bool high = (up >= -0.5f && V().y > 4.0f) || up > 0.0f;
    if (side() < 1.0f && high) {
        // He leaps toward the side where the ball crosses his plane.
        const float toward = _collidePlanePoint.pos.x > K().x ? 1.0f : -1.0f;
        auto* save = setAI<KeeperSaveBackAI>();
        save->startVel = {toward, Random::range(0.65f * maxJumpSpd, maxJumpSpd), 0.0f};
        return true;
    }
    if (side() < 1.7f && !high) {
        setAI<KeeperSaveLowAI>();
        return true;
    }
    return false;
}

bool KeeperAI::checkIsReact() {
    if (B().z > K().z) return false;
    // After a touch by the keeper he reacts sooner: a delay of 0.4 s shrinks to 0.06 s.
    const float f = session().hitKeeper ? 0.15f : 1.0f;
    if (timeInPlay() < f * reactDelay * reactMultipiler) {
        towardTarget(_ball.get(), false);
        decelarate();
        return true;
    }
    // After the delay a dangerous ball still beyond reactDis claims the frame with no action,
    // which keeps the saves and runs below from starting too early.
    return horizontalToBall() > reactDis && _isBallInDangerTrigger;
}

// For a slow ball dropping almost onto his head, 0.85 s or more into play. The leap grows with the
// flat distance, 0.2 m giving 2 * 1.575 = 3.15 m/s, up to 80% of maxJumpSpd, and he keeps 30% of
// his flat speed.
bool KeeperAI::checkNeedJumpToCatchDropBall() {
    if (timeInPlay() < 0.85f) return false;
    const float above = B().y - K().y - _keeperTall;
    const float h = horizontalToBall();
    if (above <= 0.0f || above > 1.0f || h > 0.35f || ballFlatSpeed() > maxRunSpd) return false;
    KeeperBody::moveUp(gameObject());
    const glm::vec3 own = _myRig->velocity();
    _myRig->setVelocity(
        {own.x * 0.3f, std::min(2.0f * (h + 1.375f), 0.8f * maxJumpSpd), own.z * 0.3f});
    setAI<KeeperJumpUpAI>();
    return true;
}

bool KeeperAI::checkNeedJumpOrFly() {
    const float time = t();
    if (time <= 0.0f) return false;
    const glm::vec3 c = _collidePlanePoint.pos;
    // need is the speed that would bring him to the crossing point in time. With 1.5 m to go in
    // 0.25 s it is 6 m/s: a keeper who runs 5 must dive, one who runs 7 can stay upright and jump
    // if the ball is over his head.
    const float a = flatDistance(K(), c), need = a / time, up = dy();
    const bool committed = K().z > B().z && horizontalToBall() <= 7.5f && up < 1.5f &&
                           _isBallInDangerTrigger && a < 3.0f && time < 0.3f &&
                           glm::length(V()) > 0.6f * maxRunSpd;
    if (!committed) return false;
    if (a > 0.6f * (ballRadius + keeperRadis) && need > maxRunSpd &&
        (up >= 0.0f || side() >= 0.4f)) {
        fly(time, up, c);
        return true;
    }
    if (need <= maxRunSpd && up >= 0.0f) {
        jump(time, up, c);
        return true;
    }
    return false;
}

bool KeeperAI::isInGoalArea(glm::vec3 b) const {
    const glm::vec3 d = door();
    return b.x > d.x - 19.0f && b.x < d.x + 19.0f && b.z > d.z - 15.0f && b.z < d.z + 1.0f;
}

bool KeeperAI::checkNeedMoveToBall() {
    const glm::vec3 b = B();
    if (!isInGoalArea(b)) return false;
    const float h = horizontalToBall();
    const bool dribble = session().isDribble;
    if (h < 5.0f && dribble) return false;
    // A ball behind him in the area is chased at any speed and without the goal line limit, except
    // during a dribble when it is within 5 m.
    if (b.z > K().z) {
        moveTo({b.x, 0.0f, b.z}, maxRunSpd, 0.2f);
        return true;
    }
    const bool afterTouch = h < 12.0f && session().hitKeeper;
    const bool loose = (dribble ? h < 16.0f : h < 8.0f) && ballFlatSpeed() < maxRunSpd;
    if (!afterTouch && !loose) return false;
    moveTo(offLine({b.x, 0.0f, b.z}), maxRunSpd, dribble ? 5.0f : 0.2f);
    return true;
}

// Handles balls going over him toward the goal: a backward leap if the ball is close and just
// above his reach, otherwise a run back toward the line when it passes more than 1 m over his
// head.
bool KeeperAI::checkNeedMoveBack() {
    const glm::vec3 v = V(), b = B(), k = K(), d = door();
    if (v.z < 0.0f) return false;
    const float up = dy(), time = t();
    const bool nearLine = up >= 0.0f && d.z - b.z < 1.5f && up < 1.3f;
    if (time > 0.0f && k.z > b.z && horizontalToBall() < 2.0f &&
        ((up > 0.65f && up < 1.1f) || nearLine) &&
        (d.z - b.z < 3.0f || ballFlatSpeed() >= maxRunSpd) && math::normalizedOrZero(v).y < 0.3f) {
        // The rise needed by the crossing time, plus half again. For up 0.8 and time 0.4 that is
        // (0.8 + 0.88) / 0.4 * 1.5 = 6.3, which capLeap replaces by a random 5 to 6.
        const float leap = capLeap((up + kLeapGravity * time * time) / time * 1.5f, true);
        KeeperBody::moveUp(gameObject());
        auto* back = setAI<KeeperJumpBackAI>();
        back->startVel = {0.0f, std::max(leap, 0.5f * maxJumpSpd), 0.0f};
        return true;
    }
    if (up > 1.0f && v.z > 0.1f && k.z > b.z && d.z - k.z >= 0.8f && timeInPlay() > 0.2f) {
        moveTo(offLine(KeeperBody::pathAtZ(b, v, d.z)), maxRunSpd, 0.0f);
        return true;
    }
    return false;
}

bool KeeperAI::checkNeedMoveToCollidePoint() {
    if (!_isBallInDangerTrigger || K().z <= B().z || t() <= 0.0f) return false;
    const glm::vec3 c = _collidePlanePoint.pos;
    const float d = flatDistance(K(), c);
    // Asks for 2.5 times the speed just needed, so he is early: 1 m in 1 s gives 2.5 m/s, capped
    // at maxRunSpd.
    const float speed = std::min(d / t() * 2.5f, maxRunSpd);
    if (d >= 0.25f && speed > 0.3f)
        moveTo(offLine(c), speed, 0.0f);
    else if (moveComp)
        moveComp->looAtTarget(B(), 20.0f);
    // Claims the frame even when he only turns, so the positioning checks below do not pull him
    // off the ball's path.
    return true;
}

bool KeeperAI::checkNeedRunPosition() {
    // Declining here is what lets checkNeedRunForCornorBall have its turn, since past this line
    // the frame is claimed.
    if (door().z - B().z > 18.0f || (_levelData && _levelData->isCornorCam())) return false;
    const glm::vec3 s = getStandPoint(1.0f);
    const glm::vec3 spot{s.x, 0.0f, s.z};
    if (moveComp)
        moveComp->moveUpdate(spot, maxRunSpd, 0.25f, ArriveMoveEnum::PRE_DECELERATE, true);
    // He faces his way while really running and the ball once he is slow or within 0.5 m of the
    // spot.
    if (glm::length(_myRig->velocity()) >= maxRunSpd / 3.0f && glm::distance(K(), spot) > 0.5f)
        towardPos(s, false);
    else
        towardTarget(_ball.get(), false);
    return true;
}

// Compares him only with the session's teamMates; a tie counts as nearest.
bool KeeperAI::isNearestToBall() const {
    const float mine = glm::distance(K(), B());
    for (const auto& mate : session().teamMates)
        if (const GameObject* m = mate.get();
            m && glm::distance(m->transform().position(), B()) < mine)
            return false;
    return true;
}

bool KeeperAI::checkNeedRunForCornorBall() {
    if (session().isDribble || !_predict) return false;
    BallDropPoint q = _predict->getDropPoint(BallDropPointType::FIRST_HIGH);
    const float a = flatDistance(K(), q.pos);
    // He goes only if a teammate is nearer to the ball than he is, and if he can be there within
    // 1.5 s, which at 6 m/s means 9 m.
    if (q.reachTime > 2.5f || isNearestToBall() || horizontalToBall() > 15.0f || a > 15.0f ||
        a / maxRunSpd > 1.5f)
        return false;
    // Aims 0.65 m to the goal side of the drop, but stays 0.15 m in front of the line.
    q.pos.z = std::min(q.pos.z + 0.65f, door().z - 0.15f);
    if (a > 0.25f) moveTo(q.pos, maxRunSpd, 0.0f);
    return true;
}

// Takes 2% off the flat speed per call, 5 m/s becoming 4.9, and leaves the vertical speed alone.
void KeeperAI::decelarate() {
    const glm::vec3 v = _myRig->velocity();
    _myRig->setVelocity({v.x * 0.98f, v.y, v.z * 0.98f});
}

void KeeperAI::moveTo(glm::vec3 target, float speed, float keepDis) {
    if (moveComp)
        moveComp->moveUpdate(target, speed, keepDis, ArriveMoveEnum::IMMDIATELY_STOP, false);
}

// sixToo settles only whether exactly 6 counts as too strong; larger values are always replaced by
// a random 5 to 6.
float KeeperAI::capLeap(float up, bool sixToo) {
    return (sixToo ? up >= 6.0f : up > 6.0f) ? Random::range(5.0f, 6.0f) : up;
}

// ---- leaps

void KeeperAI::fly(float reachTime, float delatY, glm::vec3 collidePoint) {
    // The side distance and direction below use this bent point, while delatY still comes from the
    // unbent one; the shift is in x only, so the heights agree.
    const glm::vec3 c = getRealCollidePointBySpin(collidePoint, reachTime);
    KeeperBody::faceField(*_myTrans);
    const glm::vec3 k = K();
    const float sideDis = std::abs(c.x - k.x);
    const float jumpSpd = std::min(maxJumpSpd, sideDis / reachTime);
    // Share of the side speed he really needs. A 1.8 m keeper with the ball 2.4 m aside at height
    // 0.6 gets (2.4 - 0.6) / 2.4 = 0.75.
    const glm::vec3 u = math::normalizedOrZero(flat(c - k));
    // A ball crossing low and far is reached with the arms: the body needs less of the way.
    const float b = sideDis > _keeperTall
                        ? (sideDis - std::max(0.0f, 0.5f * (_keeperTall - c.y))) / sideDis
                        : 0.7f;
    // Solves rise = vy * t - kLeapGravity * t² for vy and adds a quarter: 0.2 m in 0.25 s needs
    // 2.175, so 2.72 m/s. A ball below his head gets no upward speed.
    float vy =
        delatY > 0.0f ? (kLeapGravity * reachTime * reachTime + delatY) / reachTime * 1.25f : 0.0f;
    vy = std::min(vy, 0.8f * maxJumpSpd);
    float vz = jumpSpd * u.z * b;
    if (vz > 0.0f) vz /= 5.0f;  // hardly toward his own goal
    // Read before the take-off speed is set, because the low save below asks whether he was nearly
    // still.
    const glm::vec3 before = _myRig->velocity();
    const glm::vec3 takeOff{jumpSpd * u.x * b, vy, vz};
    KeeperBody::moveUp(gameObject());
    _myRig->setVelocity(takeOff);
    if (delatY < -1.25f && sideDis < 1.7f && glm::length(before) <= maxRunSpd / 3.0f) {
        setAI<KeeperSaveLowAI>();
        return;
    }
    KeeperBody::hold(_myRig, KeeperHold::Diving);
    // The tilt is strongest for low balls. With reachTime 0.25, a crossing at 3 m gives 1.85 *
    // 0.667 = 1.23 rad/s; at 0.5 m the base 1.85 is multiplied by 2.5 to 4.6.
    const float a = 1.85f * std::clamp(1.0f / (0.5f - reachTime), 0.0f, 1.0f);
    const float low = std::clamp(1.0f / (0.5f * c.y), 0.0f, 1.0f);
    float w = std::clamp(a * low, 1.0f, 1.85f);
    // The sign goes on after the clamp, which would turn any negative value into 1.
    if (takeOff.x > 0.0f) w = -w;  // he tips toward the side he dives to
    if (c.y < 1.0f) w *= 3.0f - c.y;
    _myRig->setAngularVelocity({0.0f, 0.0f, w});
    // Ball below head level and aside goes low, well above and 1.5 to 3.3 m aside goes high, and
    // the rest middle: 0.8 m above but 1.2 m aside is a middle dive.
    if (delatY < -0.5f && sideDis > 0.5f) {
        setAI<KeeperFlyLowAI>()->ballToMeAxiesDis = sideDis;
    } else if (delatY > 0.5f && sideDis < 3.3f && sideDis > 1.5f) {
        setAI<KeeperFlyHighAI>();
    } else {
        setAI<KeeperFlyMiddleAI>();
    }
}

void KeeperAI::jump(float reachTime, float delatY, glm::vec3 collidePoint) {
    const glm::vec3 c = getRealCollidePointBySpin(collidePoint, reachTime);
    const glm::vec3 k = K();
    const float sideDis = std::abs(c.x - k.x);
    const glm::vec3 u = math::normalizedOrZero(flat(c - k));
    const float vy = (kLeapGravity * reachTime * reachTime + delatY) / reachTime;
    const float jumpSpd = std::min(maxJumpSpd, sideDis / reachTime);
    const float h = _collidePlanePoint.pos.y;
    // With more than 0.1 s left he turns to meet the ball and jumps at it; with less he throws
    // himself up with only 30% of the flat speed.
    if (reachTime > 0.1f && h < _keeperTall + 1.0f) {
        if (ballFlatSpeed() > 1.0f)
            _myTrans->setRotation(Transform::lookRotation(-glm::normalize(flat(V()))));
        KeeperBody::moveUp(gameObject());
        _myRig->setVelocity({jumpSpd * u.x, std::min(vy, 5.0f), jumpSpd * u.z});
        setAI<KeeperJumpUpAI>();
        return;
    }
    if (h > _keeperTall && h < _keeperTall + 2.5f) {
        KeeperBody::hold(_myRig, KeeperHold::Diving);
        const float up = capLeap(std::max(vy * 1.5f, 0.5f * maxJumpSpd), false);
        KeeperBody::moveUp(gameObject());
        setAI<KeeperJumpBackAI>()->startVel = {jumpSpd * u.x * 0.3f, up, jumpSpd * u.z * 0.3f};
    }
}

// ---- standing and turning

glm::vec3 KeeperAI::getStandPoint(float ratio) const {
    return KeeperStandPoint::get(B(), door(), K(), ratio);
}

// Turns him about the vertical only, and only on the ground, so a leap keeps its pose.
void KeeperAI::towardPos(glm::vec3 target, bool rightNow) {
    if (!keeper || !keeper->ground) return;
    const glm::vec3 offset = flat(target - K());
    if (glm::length(offset) <= 0.0f) return;
    const glm::quat want = Transform::lookRotation(offset);
    if (rightNow) {
        _myTrans->setRotation(want);
        return;
    }
    // The share of the turn made per call: half at 60 frames a second, all of it at 30 or fewer.
    // It is clamped because glm::lerp on quaternions requires 0 to 1.
    const float share = std::clamp(engine().clock().deltaTime * 30.0f, 0.0f, 1.0f);
    _myTrans->setRotation(glm::normalize(glm::lerp(_myTrans->rotation(), want, share)));
}

void KeeperAI::towardTarget(const GameObject* target, bool rightNow) {
    if (!target) return;
    towardPos(target == _ball.get() ? B() : target->transform().position(), rightNow);
}

// ---- the ball's touch

void KeeperAI::onHitBall(BallTrigger&, TouchPoint touchPoint) {
    // Ignores contacts that come too early: before the ball has moved 1 m, inside the reaction
    // delay, or just after hitDoorTime. For a reactDelay of 0.5 that last pause is 0.15 s.
    if (_hitBall || !_ballCom || !GameSession::instance || session().isDribble) return;
    if (_ballCom->movedDis() < 1.0f || now() - _startTime < reactDelay) return;
    const float afterFrame = std::clamp(reactDelay * 0.3f, 0.05f, 0.35f);
    if (now() - session().hitDoorTime < afterFrame) return;
    catchBall(touchPoint);
}

// Lacks the timing tests of onHitBall, so a ball refused at first contact is caught if it stays on
// him.
void KeeperAI::onHitBallStay(BallTrigger&, TouchPoint touchPoint) {
    if (_hitBall || !GameSession::instance || session().isDribble) return;
    catchBall(touchPoint);
}

void KeeperAI::catchBall(TouchPoint touchPoint) {
    // Set before the state changes, so a further contact cannot start a second catch.
    _hitBall = true;
    towardTarget(_ball.get(), false);
    setAI<KeeperHoldBallAI>()->holdPoint = touchPoint;
}

}  // namespace brv
