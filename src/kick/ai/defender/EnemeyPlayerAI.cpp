/*
 * Decides each frame what a defender does about the ball, through an ordered list of checks in
 * which an answer of true claims the frame. Pause and result come first, then the challenges, and
 * the chase last. A challenge usually hands over to another state and sets _hitTrigger, which bars
 * most further challenges in the same frame and makes later ball contacts do nothing. Flags in the
 * session limit some challenges across all defenders, and GameStatus supplies the order of the
 * defenders near the ball.
 */
#include "kick/ai/defender/EnemeyPlayerAI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/ability/InitEnemeyPlayerAbility.hpp"
#include "kick/ai/defender/AvoidBallAI.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerHappyAI.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpAI.hpp"
#include "kick/ai/defender/EnemeyPlayerJumpTacleAI.hpp"
#include "kick/ai/defender/EnemeyPlayerTacleBallAI.hpp"
#include "kick/ai/defender/EnemeyPlayerTaclePlayerlAI.hpp"
#include "kick/ai/defender/EnemeyPlayerWaitAI.hpp"
#include "kick/ai/defender/FlyTacleAI.hpp"
#include "kick/ai/defender/KickBallOutAI.hpp"
#include "kick/ai/defender/SetEnemeyAIWhenGoalCommand.hpp"
#include "kick/ai/defender/SlideTacleAI.hpp"
#include "kick/ai/defender/SuddenRotateAI.hpp"
#include "kick/ai/dribble/DribbleAI.hpp"
#include "kick/ai/friend/PlayerRestAI.hpp"
#include "kick/ai/status/GameStatus.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/KickFigure.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {
namespace {

using DB = DefenderBody;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kRotateSpd = 25.0f;  // degrees a steering call
constexpr float kLookAtBall = 10.0f;
// Dereferences without a test: the checks may use it because onUpdate() returns early when there
// is no session.
GameSession& session() { return *GameSession::instance; }
float sq(float x) { return x * x; }
glm::vec3 door() { return GameConfig::doorPos; }

}  // namespace

// ---- start-up

void EnemeyPlayerAI::awake() {
    BaseAI::awake();
    // In a replay the state switches itself off, so it takes no decisions of its own there.
    if (GameSession::isReplay) setEnabled(false);
}

void EnemeyPlayerAI::start() {
    _startTime = now();
    moveComp = gameObject().getComponent<PlayerMove>();
    if (moveComp) moveComp->rotateSpd = kRotateSpd;
    player = gameObject().getComponent<BasePlayer>();
    _myRig = gameObject().getComponent<Rigidbody>();
    if (GameObject* ball = _ball.get()) {
        ballCom = ball->getComponent<Ball>();
        _ballRig = ball->getComponent<Rigidbody>();
    }
    // Both callbacks lead to the same handler, so either kind of report is judged by the same
    // rules.
    listenToBall([this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); },
                 [this](BallTrigger& t, TouchPoint p) { onHitBallTrigger(t, p); });
    if (const auto* capsule = gameObject().getComponent<CapsuleCollider>())
        _playerTall = capsule->height();
    // Clears what a previous state such as AvoidBallAI left set.
    if (player) player->disableAni = false;
    if (auto level = LevelManager::instance().getDataByLevel(GameSession::level()))
        levelData = *level;
    // Leaves the turn about the vertical free, which steering needs, while contacts cannot tip him
    // over.
    if (_myRig)
        _myRig->setConstraints(RigidbodyConstraints::FreezeRotationX |
                               RigidbodyConstraints::FreezeRotationZ);
    // Runs after levelData is filled and before slideTackeRatio and maxSpd are read below, so that
    // whatever it sets on this state takes effect there.
    InitEnemeyPlayerAbility().InitEnemeyPlayerAI(*this);
    // Rolled once per start, not per frame; a roll in every frame would make the slide almost
    // certain over time. With a ratio of 0.3, draws up to 0.3 allow it.
    canSlideTacle = slideTackeRatio >= Random::value();
    _avoidBall = static_cast<bool>(ShoesBuff::avoidBall);
    if (player && ballCom) _chaseControler.init(*player, *ballCom, maxSpd, RoleEnum::DEFENDER);
    ballRadius = ballCom ? ballCom->radius() : KickPhysics::kBallRadius;
}

// ---- the frame

void EnemeyPlayerAI::onUpdate() {
    // The checks use the session, both bodies and the player without testing them, so none may run
    // until all of these exist.
    if (!GameSession::instance || !_ballRig || !_myRig || !player) return;
    player->keepAlert = false;
    // The order is part of the behaviour. No challenge can start before the pause and result
    // checks have passed, and the checks after checkReact() are held back by his reaction delay
    // while those before it are not.
    const bool acted = runChecks({
        [this] { return checkIsPaused(); },
        [this] { return checkIsGameEnd(); },
        [this] { return checkTooManyTouches(); },
        [this] { return checkTaclePlayerAfterShoot(); },
        [this] {
            // Refreshes _taclePoint for checkHighBall() and neededSpeed() further down, and
            // answers false so that it does not claim the frame.
            calTaclePoint();
            return false;
        },
        [this] { return checkLastDitch(); },
        [this] { return checkQuickTacle(); },
        [this] { return checkTacleDribbler(); },
        [this] { return checkSuddenRotate(); },
        [this] { return checkReact(); },
        [this] { return checkDepthLineSave() || checkMiddleSlide(); },
        [this] { return checkHighBall(); },
        [this] { return checkChase(); },
    });
    if (!acted) endFrame();
}

void EnemeyPlayerAI::endFrame() {
    // After a hand-over the successor owns the body, so the idle turn toward the ball must not
    // touch it.
    if (_hitTrigger || replaced() || !onGround()) return;
    if (speed2() < 0.1f && moveComp) moveComp->looAtTarget(B(), kLookAtBall);
}

bool EnemeyPlayerAI::checkIsPaused() {
    if (session().shooted) return false;
    setAI<EnemeyPlayerWaitAI>()->delayMultipiler = 1.0f;
    return true;
}

bool EnemeyPlayerAI::checkIsGameEnd() {
    GameSession& s = session();
    if (s.isWin()) {
        if (GameObject* ball = _ball.get())
            SetEnemeyAIWhenGoalCommand().excute(*this, levelData, *player, ball->transform());
        // Claimed even when the ball is gone, so that no challenge starts after the goal.
        return true;
    }
    if (!s.isLose() && !s.holded) return false;
    if (levelData.isPass())
        setAI<PlayerRestAI>();
    else
        setAI<EnemeyPlayerHappyAI>();
    return true;
}

// From the fourth touch on, a close ball counts as a contact even though no trigger fired. At a
// height of 1.8 m it must be at most 1.3 m up and 0.9 m away. A count above 3 also skips the
// early-contact filter in onHitBallTrigger(), which would otherwise reject much of this range.
bool EnemeyPlayerAI::checkTooManyTouches() {
    GameSession& s = session();
    if (_hitTrigger || s.playerControlTime <= 3 || !onGround()) return false;
    if (B().y > _playerTall - 0.5f) return false;
    if (ballCom && now() - ballCom->startTime() > 5.0f) return false;
    if (DB::flatDistance(P(), B()) > 0.9f) return false;
    const glm::vec3 dir = DB::unit(V());
    // A ball heading into the goal zone within 25 m is left to run.
    if (engine().physics().raycast(B(), dir, 25.0f, layerBit(KickPhysics::kGoalZoneLayer),
                                   TriggerQuery::Collide))
        return false;
    BallTrigger* any = player->triggers.empty() ? nullptr : player->triggers.front();
    if (!any) return false;
    onHitBallTrigger(*any, B().y <= 0.65f ? TouchPoint::LOW : TouchPoint::MIDDLE);
    return true;
}

// Covers the first quarter second of the state, for a defender already at about 71% of his top
// speed or more: with maxSpd 6 that is 4.24 m/s. He either slides across the path of the ball or,
// failing that, goes into the player who has just had it.
bool EnemeyPlayerAI::checkTaclePlayerAfterShoot() {
    GameSession& s = session();
    GameObject* holder = s.HoldingBallTeamMate().get();
    if (s.isDribble || !onGround() || _hitTrigger || !holder) return false;
    if (speed2() < sq(maxSpd) * 0.5f || age() > 0.25f) return false;
    const float h = glm::length(holder->transform().position() - P());
    const float b = glm::length(B() - P());
    const glm::vec3 flatV = DB::flat(V());
    const glm::vec3 f = facing();
    if (h >= 0.8f && h <= 4.5f && b < 3.5f && B().y < 1.05f && !s.slideTacled &&
        glm::dot(flatV, flatV) > 15.0f) {
        const glm::vec3 u = DB::unit(flatV);
        const float across = glm::dot(f, u);
        // The ball has to cross his view, at roughly 49 to 131 degrees to his facing, and must not
        // be behind him.
        if (across > -0.65f && across < 0.65f && glm::dot(P() - B(), f) <= 0.0f) {
            // Aims 1.5 m ahead of the ball along its path, since it will have moved on by the time
            // he arrives.
            const glm::vec3 aim = DB::flat(B() + u * 1.5f - P());
            if (DB::angle(aim, f) <= 45.0f) {
                DB::face(gameObject(), aim);
                slide(1.0f);
                _hitTrigger = true;
                // Kept in the session, so it also stops other defenders from making this slide and
                // the low one in checkLastDitch().
                s.slideTacled = true;
                return true;
            }
        }
    }
    if (b > 1.5f || h > 1.5f || order() != 0) return false;
    glm::vec3 u = DB::unit(flatV);
    // A ball without flat motion has no direction, so the direction of the shot stands in for it.
    if (glm::length(u) == 0.0f) u = DB::unit(DB::flat(s.shootDir));
    if (std::abs(glm::dot(DB::unit(f), u)) < 0.6f) return false;
    setAI<EnemeyPlayerTaclePlayerlAI>();
    _hitTrigger = true;
    return true;
}

// A last attempt at a ball that has passed him toward the goal. It must be within 30 degrees of
// his facing, on course for the goal zone and moving at 4 to 7 m/s along the ground.
bool EnemeyPlayerAI::checkLastDitch() {
    GameSession& s = session();
    if (!onGround() || _hitTrigger) return false;
    const float b = glm::length(B() - P());
    if (b >= 2.5f || B().z <= P().z) return false;
    const glm::vec3 offset = DB::flat(B() - P());
    if (DB::angle(offset, facing()) >= 30.0f) return false;
    if (!isGoalSoon()) return false;
    const float flat2 = glm::dot(DB::flat(V()), DB::flat(V()));
    if (flat2 < 16.0f || flat2 > 49.0f) return false;
    // Time to run the ball down from behind. From 2 m, with maxSpd 6 and the ball going away at 4
    // m/s, it is 1 s; if the goal is 0.8 s away he has to dive. A negative time means the ball is
    // faster than he is, which also leads to the dive. isGoalSoon() above must have filled
    // reachTime.
    const float t = b / (maxSpd - glm::dot(V(), facing()));
    if (t >= 0.0f && t < _goalPoint.reachTime) return false;
    if (B().y < 1.0f && !s.slideTacled) {
        slide(1.0f);
    } else {
        if (s.flyTacled) return false;
        flyAt(facing() * maxSpd * 0.5f + kUp * 4.5f);
    }
    _hitTrigger = true;
    return true;
}

// A reflex in the first 0.35 s against a ball faster than 10 m/s and between 0.3 and about 2.2 m
// away.
bool EnemeyPlayerAI::checkQuickTacle() {
    GameSession& s = session();
    if (!onGround() || _hitTrigger || s.enemeyTacledBall || !s.shooted || age() >= 0.35f)
        return false;
    const glm::vec3 offset = DB::flat(B() - P());
    const float a = glm::dot(offset, offset);
    if (a <= 0.09f || a >= 5.0f || glm::dot(V(), V()) <= 100.0f) return false;
    const glm::vec3 u = DB::unit(DB::flat(V()));
    // p compares the ball's course with his facing and q with the line from the ball to him; a
    // ball straight at his face gives 1 for both. The absolute value of p also admits a ball
    // coming from behind.
    const float p = -glm::dot(u, DB::unit(facing()));
    const float q = -glm::dot(u, DB::unit(offset));
    if (std::abs(p) < 0.7f || q < 0.35f) return false;
    const float y = B().y;
    // For a height of 1.8 m the bands are: up to 1.2 m a tackle, from there to 2.16 m a jumping
    // tackle, and below 2.97 m a jump. The shoe effect replaces the two upper ones with a duck.
    if (y < 1.2f * _playerTall) {
        if (y > 1.2f) {
            if (_avoidBall)
                setAI<AvoidBallAI>();
            else
                setAI<EnemeyPlayerJumpTacleAI>();
        } else {
            setAI<EnemeyPlayerTacleBallAI>();
        }
        _hitTrigger = true;
        return true;
    }
    // A ball over his head that does not come squarely at his face only claims the frame.
    if (!(p > 0.8f && q > 0.85f && y < 1.65f * _playerTall)) return true;
    if (_avoidBall) {
        setAI<AvoidBallAI>();
    } else {
        auto* jump = setAI<EnemeyPlayerJumpAI>();
        jump->needRotate = false;
        jump->fromTime = now();
    }
    _hitTrigger = true;
    return true;
}

// Null both when nobody holds the ball and when the holder has no DribbleAI; the callers treat the
// two alike.
DribbleAI* EnemeyPlayerAI::holderDribble() const {
    GameObject* holder = session().HoldingBallTeamMate().get();
    return holder ? holder->getComponent<DribbleAI>() : nullptr;
}

bool EnemeyPlayerAI::checkTacleDribbler() {
    GameSession& s = session();
    if (!onGround() || _hitTrigger || !s.isDribble || B().y >= 1.6f) return false;
    DribbleAI* dribble = holderDribble();
    // Leaves the challenge to the first defender in the near-ball order, so that two do not go in
    // together.
    if (!dribble || glm::length(B() - P()) > 1.45f || order() != 0) return false;
    const glm::vec3 toHolder = DB::unit(dribble->transform().position() - P());
    // The holder must be within about 78 degrees of his facing, and the dribble still in its first
    // 30%.
    if (glm::dot(facing(), toHolder) <= 0.2f || dribble->dribbleProgress > 0.3f) return false;
    setAI<EnemeyPlayerTaclePlayerlAI>();
    _hitTrigger = true;
    return true;
}

bool EnemeyPlayerAI::checkSuddenRotate() {
    GameSession& s = session();
    if (_hitTrigger || !s.isDribble || !onGround() || B().y >= 1.6f) return false;
    DribbleAI* dribble = holderDribble();
    if (!dribble) return false;
    const float a = DB::flatDistance(P(), B());
    if (a >= 6.0f || dribble->dribbleProgress > 0.2f || dribble->dribbleNum > 1) return false;
    // Judges by a point 5 m in front of the ball in the dribbler's direction: he turns when that
    // lies more than 45 degrees off his facing, or when the ball is within 1 m.
    const glm::vec3 ahead = B() + DB::flat(dribble->transform().forward()) * 5.0f;
    const glm::vec3 offset = DB::flat(ahead - P());
    const bool undefined = glm::length(offset) * glm::length(facing()) < 1e-15f;
    const bool turn = a <= 1.0f || (!undefined && DB::angle(offset, facing()) > 45.0f);
    if (order() > 0 || !turn) return false;
    setAI<SuddenRotateAI>();
    _hitTrigger = true;
    return true;
}

// Further touches shorten the delay. With reactTime 0.4 and a factor of 1, the fourth touch gives
// 0.4 / 2 = 0.2 s, and 0.1 s once the ball has hit the door or a player. Up to the third touch the
// count changes nothing.
float EnemeyPlayerAI::reactDelay() const {
    const GameSession& s = *GameSession::instance;
    float delay = (s.hitDoor || s.hitPlayer || s.dontCatchBall) ? 0.5f : 1.0f;
    delay *= reactTime * reactTimeMultiper;
    if (s.playerControlTime > 2) delay /= static_cast<float>(s.playerControlTime - 2);
    return delay;
}

bool EnemeyPlayerAI::checkReact() {
    // Claiming the frame is what makes him wait: the line save, the slide, the high ball and the
    // chase are not reached until the delay is over.
    if (age() >= reactDelay()) return false;
    if (speed2() < 1.0f && onGround() && moveComp) moveComp->looAtTarget(B(), 4.0f);
    return true;
}

BallDropPoint EnemeyPlayerAI::collidePlanePoint() const {
    const glm::vec3 v = V();
    // The time of -1 marks a ball that is still or no longer in front of him; checkDepthLineSave()
    // rejects it with its lower limit.
    if (glm::length(v) <= DB::kTiny || B().z >= P().z) return {-1.0f, B(), {}};
    // The plane z = own z faces away from the goal.
    const glm::vec3 dir = glm::normalize(v);
    glm::vec3 hit = B();
    if (std::abs(dir.z) > DB::kTiny) hit = B() + dir * ((P().z - B().z) / dir.z);
    const float r = DB::flatDistance(P(), B());
    const float closing = glm::dot(v, DB::unit(DB::flat(P() - B())));
    // The time comes from the flat closing speed toward him, not from the length of the ray. A
    // ball 6 m away closing at 15 m/s takes 0.4 s.
    const float t = closing != 0.0f ? r / closing : -1.0f;
    const float g = ballCom ? ballCom->realGravity() : Ball::kGravity;
    // Lowers the straight ray by the fall during that time, 0.8 m for 0.4 s at a gravity of 10,
    // and stops at the ball's radius so that the point stays above the ground.
    return {t, {hit.x, std::max(ballRadius, hit.y - 0.5f * g * t * t), hit.z}, {}};
}

bool EnemeyPlayerAI::checkDepthLineSave() {
    if (!onGround() || !levelData.isNormal()) return false;
    if (door().z - P().z > 10.0f || B().y > _playerTall + 1.0f || B().z >= P().z) return false;
    const glm::vec3 along = DB::unit(DB::flat(V()));
    if (!engine().physics().raycast(B(), along, 100.0f, layerBit(KickPhysics::kDoorDangerLayer),
                                    TriggerQuery::Collide))
        return false;
    const BallDropPoint cross = collidePlanePoint();
    // Too late to move below 0.1 s, and too early to commit above 0.45 s.
    if (cross.reachTime <= 0.1f || cross.reachTime > 0.45f) return false;
    const glm::vec3 o = DB::flat(cross.pos - P());
    const float b = glm::length(o);
    if (DB::angle(o, facing()) > 30.0f) return false;
    if (b <= 1.0f || b > 3.0f) return true;
    if (maxSpd * cross.reachTime > b - 0.35f) return true;
    if (cross.pos.y < 1.2f) {
        DB::face(gameObject(), o);
        // The push grows with the distance to cover: 0.77 of the slide speed for 1 m, 1.1 for 3 m.
        slide(b * 0.5f / 3.0f + 0.6f);
    } else {
        flyAt(facing() * maxSpd * (b * 0.4f / 3.0f + 0.5f) + kUp * 4.5f);
    }
    return true;
}

// Takes a squared flat distance, as its caller has it at hand. A tie counts against the defender,
// and without a GameStatus nobody contests the ball.
bool EnemeyPlayerAI::nearestOfTeamMates(float flatDis2) const {
    if (!GameStatus::instance) return true;
    for (const auto& mate : GameStatus::instance->teamMates) {
        const GameObject* m = mate.get();
        if (!m) continue;
        const glm::vec3 d = DB::flat(B() - m->transform().position());
        if (flatDis2 >= glm::dot(d, d)) return false;
    }
    return true;
}

bool EnemeyPlayerAI::checkMiddleSlide() {
    GameSession& s = session();
    if (!onGround() || _hitTrigger || age() < 0.32f || !canSlideTacle || s.middleSlideTacled ||
        !s.shooted || B().y >= 2.0f)
        return false;
    // Needs nearly full speed: with maxSpd 6 he must run at 5.37 m/s or more, and the ball must
    // move faster than 8.49 m/s.
    if (speed2() < sq(maxSpd) * 0.8f) return false;
    const glm::vec3 offset = DB::flat(B() - P());
    const float a = glm::dot(offset, offset);
    const glm::vec3 flatV = DB::flat(V());
    // The limits are squared, so the ball lies between about 2.65 and 3.46 m away.
    if (a <= 7.0f || a > 12.0f || glm::dot(flatV, flatV) <= sq(maxSpd) * 2.0f) return false;
    if (!nearestOfTeamMates(a)) return false;
    const glm::vec3 u = DB::unit(flatV);
    // Takes a ball that crosses in front of him, within about 17 degrees of square to his facing.
    if (std::abs(glm::dot(u, facing())) > 0.3f || glm::dot(DB::unit(offset), facing()) <= 0.0f)
        return false;
    if (B().y < 1.25f)
        slide(1.0f);
    else
        flyAt(facing() * maxSpd * 0.5f + kUp * 4.5f);
    _hitTrigger = true;
    s.middleSlideTacled = true;
    return true;
}

bool EnemeyPlayerAI::checkHighBall() {
    const float d = DB::flatDistance(P(), B());
    if (d > 5.0f) return false;
    const float c = glm::dot(V(), DB::unit(DB::flat(P() - B())));
    const float t = d / c;
    const float g = ballCom ? ballCom->realGravity() : Ball::kGravity;
    // Height of the ball above his head when it arrives. From 2.5 m, rising at 2 m/s for 0.3 s
    // under a gravity of 10, it is at 2.65 m; over a 1.8 m figure with his feet at 0 that leaves
    // 0.85 m, inside the window.
    const float y = B().y + V().y * t - 0.5f * g * t * t - P().y - _playerTall;
    if (DB::angle(DB::flat(V()), DB::flat(P() - B())) >= 45.0f) return false;
    // The upper limit rises from 1.2 to 2 m for a ball bound for the goal zone.
    const bool window = (y > 0.3f && y < 1.2f) || (y > 0.3f && y < 2.0f && isGoalSoon());
    const float toTacle = DB::flatDistance(P(), _taclePoint);
    if (toTacle >= 3.0f || B().y - P().y - _playerTall <= 0.0f || t <= 0.01f || t >= 0.35f ||
        !window)
        return false;
    if (c >= 9.0f && toTacle < 1.5f && age() < 0.85f && ballCom && ballCom->movedDis() <= 12.0f &&
        _avoidBall) {
        setAI<AvoidBallAI>();
        _hitTrigger = true;
        return true;
    }
    // With the meeting point almost overhead, or the flying tackle already used, he jumps with a
    // drift of at most 0.6 m/s instead of launching himself.
    if (toTacle < 0.5f || session().flyTacled) {
        DB::face(gameObject(), B() - P());
        auto* jump = setAI<EnemeyPlayerJumpAI>();
        jump->needRotate = false;
        jump->forwardVel = DB::unit(DB::flat(_taclePoint - P())) * std::min(neededSpeed(), 0.6f);
    } else {
        // Turns him halfway between his facing and the meeting point. The launch on the next line
        // reads facing() again, so the turn has to come first.
        const glm::vec3 half = (facing() + DB::flat(_taclePoint - P())) * 0.5f;
        DB::face(gameObject(), half);
        flyAt(facing() * neededSpeed() * 0.35f + kUp * 5.0f);
    }
    _hitTrigger = true;
    return true;
}

bool EnemeyPlayerAI::checkChase() {
    if (!onGround()) return false;
    GameSession& s = session();
    // The first defender in the order goes for a ball slower than 4 m/s at once, whatever the
    // distance and the time.
    if (order() == 0 && glm::dot(V(), V()) < 16.0f) {
        chase();
        return true;
    }
    if (s.enemeys.size() > 1) {
        const float reach = taclePassReactDis * (s.isDribble ? 1.5f : 1.0f);
        // With several defenders, he holds off while the ball is out of reach, has had at most one
        // touch and he has been in this state no longer than 2.2 s. A taclePassReactDis of 8
        // becomes 12 during a dribble.
        if (DB::flatDistance(P(), B()) > reach && s.playerControlTime <= 1 && age() <= 2.2f)
            return false;
        if (order() > 1) {
            const GameObject* follow = GameStatus::instance
                                           ? GameStatus::instance->getFollowTarget(&gameObject())
                                           : nullptr;
            // From the third in the order on, he joins in only against a dribbler who is also the
            // one assigned to him.
            if (!s.isDribble || !follow || follow != s.HoldingBallTeamMate().get()) return false;
        }
    }
    chase();
    return true;
}

void EnemeyPlayerAI::chase() {
    if (session().isDribble) {
        dribbleChase();
        return;
    }
    const GameObject* first = GameStatus::instance && !GameStatus::instance->teamMates.empty()
                                  ? GameStatus::instance->teamMates.front().get()
                                  : nullptr;
    // When the first of the opposing figures is at least as near the ball as he is, he runs
    // straight at it rather than letting the chase controller plan his path.
    const bool straight =
        first && order() <= 0 &&
        glm::length(B() - P()) >= glm::length(B() - first->transform().position());
    if (straight && moveComp) {
        moveComp->moveUpdate(B(), maxSpd, 0.2f, ArriveMoveEnum::IMMDIATELY_STOP, false);
        return;
    }
    _chaseControler.role = RoleEnum::DEFENDER;
    _chaseControler.Update(false);
}

void EnemeyPlayerAI::dribbleChase() {
    if (!moveComp || DB::flatDistance(P(), B()) >= 8.0f || !session().HoldingBallTeamMate().get())
        return;
    // Aims 2 m to his own side of the ball: from x 0, a ball at x 5 gives x 3.
    glm::vec3 target{B().x > P().x ? B().x - 2.0f : B().x + 2.0f, 0.0f, B().z};
    const float ahead = P().z - B().z;
    // If he is less than 3.5 m on the goal side, the target moves 3.5 m toward the goal, so he
    // backs off in front of the dribbler instead of running up level with him.
    if (ahead > 0.0f && ahead < 3.5f) target.z += 3.5f;
    target.z = std::min(target.z, door().z);
    moveComp->moveUpdate(target, maxSpd * 0.9f, 0.2f, ArriveMoveEnum::PRE_DECELERATE, false);
}

// ---- geometry

void EnemeyPlayerAI::calTaclePoint() {
    // Finds the point on the ball's flat course that is closest to him. A ball at (0, 1, 0) moving
    // along z, with him at (2, 0, 5), gives (0, 1, 5). It keeps the ball's present height, and a
    // ball already past him has the point behind it.
    const glm::vec3 along = DB::unit(DB::flat(V()));
    if (glm::length(along) == 0.0f) {
        _taclePoint = B();
        return;
    }
    // The plane through him with normal -along; the ball's ray meets it at the signed distance.
    _taclePoint = B() + along * glm::dot(P() - B(), along);
}

// Looks 6 m ahead along a straight line, without gravity, and fills _goalPoint as a side effect: a
// hit 4 m away at 20 m/s is due in 0.2 s. On false the old values remain, so read them only after
// a true.
bool EnemeyPlayerAI::isGoalSoon() {
    const glm::vec3 v = V();
    const float speed = glm::length(v);
    if (speed <= DB::kTiny) return false;
    const auto hit = engine().physics().raycast(
        B(), v / speed, 6.0f, layerBit(KickPhysics::kGoalZoneLayer), TriggerQuery::Collide);
    if (!hit) return false;
    _goalPoint.pos = hit->point;
    _goalPoint.reachTime = glm::length(hit->point - B()) / speed;
    return true;
}

float EnemeyPlayerAI::neededSpeed() const {
    const float flatSpeed = glm::length(DB::flat(V()));
    const float ballToPoint = DB::flatDistance(B(), _taclePoint);
    if (flatSpeed <= DB::kTiny) return 0.0f;
    // He has to arrive together with the ball. If it needs 0.4 s for 4 m at 10 m/s and he is 2 m
    // from the point, he needs 5 m/s.
    const float t = ballToPoint / flatSpeed;
    if (t <= 0.0f) return maxSpd;
    return std::clamp(DB::flatDistance(P(), _taclePoint) / t, 0.0f, maxSpd);
}

bool EnemeyPlayerAI::isNearEnough() const {
    const GameSession& s = *GameSession::instance;
    const float reach = (s.hitDoor || s.hitPlayer || s.dontCatchBall) ? 20.0f : 18.0f;
    return DB::flatDistance(P(), B()) < reach;
}

// ---- hand-overs

void EnemeyPlayerAI::slide(float spdRatio) { setAI<SlideTacleAI>()->spdRatio = spdRatio; }

void EnemeyPlayerAI::flyAt(glm::vec3 vel) { setAI<FlyTacleAI>()->vel = vel; }

void EnemeyPlayerAI::onHitBallTrigger(BallTrigger&, TouchPoint touchPoint) {
    GameSession* s = GameSession::instance;
    if (!s || !_ballRig || s->isLose() || s->isWin() || !s->shooted || s->isDribble) return;
    // Before the fourth touch, contacts that come too soon after the kick or too far from him are
    // ignored, such as a ball that has moved less than 1.5 m.
    if (s->playerControlTime < 4) {
        const bool early = age() < 0.4f || (ballCom && now() - ballCom->startTime() < 0.4f) ||
                           (ballCom && ballCom->movedDis() < 1.5f);
        if (early || DB::flatDistance(P(), B()) >= 0.65f) return;
    }
    // A ball that has just come off the door or the keeper gets no reaction unless it is slower
    // than about 1.7 m/s.
    if (now() - s->hitDoorOrKeeperTime <= collideBallNoReactTime && glm::dot(V(), V()) >= 3.0f)
        return;
    if (_hitTrigger) return;
    // Recorded even if the ball proves too fast to kick out below; hitPlayer also halves the delay
    // in reactDelay().
    s->hitPlayer = true;
    s->lastHitBallPlayer = &gameObject();
    // The fastest ball he can still clear is drawn anew for each contact, from 8 to 24 m/s, and
    // from 16 to 48 m/s for low and middle touches.
    float threshold = Random::range(1.0f, 3.0f) * 8.0f;
    if (touchPoint == TouchPoint::MIDDLE || touchPoint == TouchPoint::LOW) threshold *= 2.0f;
    if (glm::length(DB::flat(V())) >= threshold) return;
    setAI<KickBallOutAI>()->touchPoint = touchPoint;
    _hitTrigger = true;
}

// ---- readings

float EnemeyPlayerAI::now() const { return DB::now(gameObject()); }
int EnemeyPlayerAI::order() const {
    // Without a GameStatus each defender counts as first, so the checks that ask for order 0 still
    // work.
    return GameStatus::instance ? GameStatus::instance->getNearBallEnemeyOrder(&gameObject()) : 0;
}
glm::vec3 EnemeyPlayerAI::P() const { return transform().position(); }
glm::vec3 EnemeyPlayerAI::B() const { return _ball->transform().position(); }
glm::vec3 EnemeyPlayerAI::V() const { return _ballRig->velocity(); }
glm::vec3 EnemeyPlayerAI::facing() const { return transform().forward(); }
float EnemeyPlayerAI::speed2() const {
    const glm::vec3 v = _myRig->velocity();
    return glm::dot(v, v);
}
bool EnemeyPlayerAI::onGround() const { return player && player->ground; }

}  // namespace brv
