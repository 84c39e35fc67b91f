/*
 * Picks one point per call where the figure can meet the ball and steers him there. Update reads
 * both positions and the ball's velocity, asks goesForAirBall whether the flight matters, and
 * takes airTarget's point or falls back to groundTarget; steer then limits the point and passes it
 * to PlayerMove. init has to run first, since Update does nothing without the figure, the ball,
 * its predictor and the move component.
 */
#include "kick/ai/status/ChaseBallControler.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "base/math/VectorMath.hpp"
#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/ball/MovePredict.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/figure/PlayerMove.hpp"

namespace brv {

namespace {

constexpr float kNoDirection = 1e-5f;  // metres: nearer than this the ball has no direction
constexpr float kKeepDis = 0.1f;
constexpr float kHeadRoom = 0.25f;  // metres above the figure's collision height

using math::flat;

float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(flat(b - a)); }

// Whether the point lies on the figure's side toward the ball.
bool ahead(glm::vec3 me, glm::vec3 ball, glm::vec3 point) {
    return glm::dot(flat(ball - me), flat(point - me)) > 0.0f;
}

float collisionHeight(const GameObject& figure) {
    if (auto* capsule = figure.getComponent<CapsuleCollider>()) return capsule->height();
    if (auto* collider = figure.getComponent<Collider>()) return collider->bounds().size().y;
    return 0.0f;
}

}  // namespace

void ChaseBallControler::init(APlayer& player, Ball& ball, float spd, RoleEnum chaseRole) {
    GameObject& figure = player.gameObject();
    _myTrans = &figure;
    _myRig = figure.getComponent<Rigidbody>();
    _moveComp = figure.getComponent<PlayerMove>();
    _ball = &ball;
    _targetTrans = &ball.gameObject();
    _ballRig = ball.gameObject().getComponent<Rigidbody>();
    _predict = ball.gameObject().getComponent<MovePredict>();
    maxSpd = spd;
    role = chaseRole;
    // The sign is turned so that airTarget can add the gravity term to the height.
    gravity = -Ball::kGravity;
    playerRadius = 0.5f;
    playerTall = collisionHeight(figure) + kHeadRoom;
    if (MovePredict* predict = _predict.get()) predict->playerTall = playerTall;
}

bool ChaseBallControler::canReachDP(const BallDropPoint& dp) const {
    const GameObject* me = _myTrans.get();
    if (!me) return false;
    return maxSpd * dp.reachTime + playerRadius >= flatDistance(me->transform().position(), dp.pos);
}

bool ChaseBallControler::inTime(glm::vec3 me, glm::vec3 q, float t) const {
    // Two radii of the way are let off: 6 m in 1 s needs 5 m/s with a radius of 0.5. The distance
    // includes height.
    return (glm::distance(me, q) - 2.0f * playerRadius) / t <= maxSpd;
}

void ChaseBallControler::Update(bool ignoreAirBall) {
    GameObject* me = _myTrans.get();
    GameObject* ballObj = _targetTrans.get();
    if (!me || !ballObj || !_predict || !_moveComp) return;
    const glm::vec3 at = me->transform().position();
    const glm::vec3 b = ballObj->transform().position();
    const glm::vec3 v = _ballRig ? _ballRig->velocity() : glm::vec3(0.0f);
    const float d = flatDistance(at, b);
    const glm::vec3 u = d > kNoDirection ? flat(b - at) / d : glm::vec3(0.0f);
    glm::vec3 target;
    if (goesForAirBall(at, b, v) && !ignoreAirBall && airTarget(at, b, v, d, target)) {
        steer(target);
        return;
    }
    steer(groundTarget(at, b, v, d, u));
}

// Above head height the flight decides. Below it, a falling ball counts when its bounce point has
// a positive time or is not ahead of him; a rising one counts when its high point has a positive
// time and is out of reach or not ahead. A ball below the head without vertical speed is a ground
// ball.
bool ChaseBallControler::goesForAirBall(glm::vec3 me, glm::vec3 b, glm::vec3 v) const {
    if (b.y > playerTall) return true;
    if (b.y < playerTall && v.y < 0.0f) {
        const BallDropPoint& dp = _predict->getDropPoint(BallDropPointType::BOUNCE_HEAD);
        return dp.reachTime > 0.0f || !ahead(me, b, dp.pos);
    }
    if (b.y < playerTall && v.y > 0.0f) {
        const BallDropPoint& dp = _predict->getDropPoint(BallDropPointType::FIRST_HIGH);
        if (dp.reachTime <= 0.0f) return false;
        return !canReachDP(dp) || !ahead(me, b, dp.pos);
    }
    return false;
}

bool ChaseBallControler::airTarget(glm::vec3 me, glm::vec3 b, glm::vec3 v, float d,
                                   glm::vec3& target) const {
    const float reach = role == RoleEnum::DEFENDER ? 2.0f * playerRadius : playerRadius;
    const BallDropPoint* p = &_predict->getDropPoint(
        role == RoleEnum::MIDDLE ? BallDropPointType::FIRST : BallDropPointType::FIRST_HIGH);
    // At 5 m/s and a reach of 0.5, a drop in 1 s can be made from up to 5.5 m away; beyond that
    // the second point is used.
    if (reach + maxSpd * p->reachTime < flatDistance(me, p->pos))
        p = &_predict->getDropPoint(BallDropPointType::SECOND);
    target = p->pos;
    if (role != RoleEnum::DEFENDER) {
        // The tries scale with the time of a full-speed run to the ball, 2 s for 10 m at 5 m/s.
        // They go from early to late, so the first fit is the soonest one tried.
        for (int i = 1; i <= kTries; ++i) {
            const float t = d / maxSpd * static_cast<float>(i) * kTryStep;
            const float y = b.y + v.y * t + gravity / 2.0f * t * t;
            if (y > playerTall) continue;
            const glm::vec3 q(b.x + v.x * t, y, b.z + v.z * t);
            if (inTime(me, q, t)) {
                target = q;
                break;
            }
        }
    }
    return p->pos.z <= GameConfig::doorPos.z + kBehindGoal;
}

glm::vec3 ChaseBallControler::groundTarget(glm::vec3 me, glm::vec3 b, glm::vec3 v, float d,
                                           glm::vec3 u) const {
    const glm::vec3 back = -flat(v);
    const float lengths = glm::length(u) * glm::length(back);
    // A ball rolling straight at him gives back the direction of u, an angle of 0; a ball lying
    // still counts as well.
    const bool straightAt =
        lengths < 1e-15f ||
        glm::degrees(std::acos(std::clamp(glm::dot(u, back) / lengths, -1.0f, 1.0f))) < kStraightAt;
    const glm::vec3 facing = _myTrans->transform().forward();
    if (d <= kNearBall && straightAt) {
        const float share = std::clamp(Engine::current().clock().deltaTime, 0.0f, 1.0f);
        // He keeps heading a metre along his facing, drawn toward the ball by the frame time: at
        // 0.02 s, with the ball 2 m from that point, by 0.04 m.
        const glm::vec3 step = me + facing;
        return step + (b - step) * share;
    }
    for (int i = 1; i <= kTries; ++i) {
        const float t = d / maxSpd * static_cast<float>(i) * kTryStep;
        const glm::vec3 q(b.x + v.x * t, b.y, b.z + v.z * t);
        if (inTime(me, q, t)) return q;
    }
    const float w = glm::length(flat(v) - facing * maxSpd);
    // No try fitted, so the ball is led by the closing speed. Coming at 3 m/s against his 5 from
    // 10 m away, it gives w = 8 and tau = 1.25 s. The floor of maxSpd keeps tau bounded when the
    // ball runs along with him.
    const float tau = d / std::max(w, maxSpd);
    return {b.x + v.x * tau, b.y, b.z + v.z * tau};
}

void ChaseBallControler::steer(glm::vec3 target) {
    target.z = std::min(target.z, GameConfig::doorPos.z - kShortOfGoal);
    _lastTarget = target;
    _moveComp->moveUpdate(target, maxSpd, kKeepDis, ArriveMoveEnum::PRE_DECELERATE, false);
}

}  // namespace brv
