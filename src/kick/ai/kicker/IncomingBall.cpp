/*
 * Picks where a coming ball sets off and sends a look-alike from there to the real ball's spot.
 * send() seeds a sequence from the ball's position, lets startPoint() draw angle, distance and
 * height from it, and returns the advanced sequence so that the caller can go on drawing. The
 * session is marked as waiting for its first ball along the way. The remaining helpers serve the
 * moment of contact: the body zone, the figure's height and the delayed greeting.
 */
#include "kick/ai/kicker/IncomingBall.hpp"

#include <cmath>

#include "base/log/Log.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "framework/time/DelayCall.hpp"
#include "kick/ball/FakeMovingBall.hpp"
#include "kick/effects/GetBallEffect.hpp"
#include "kick/effects/KickSound.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {

namespace {

// Degrees off the direction to the goal that the ball may come from: mostly from the middle of
// the view, for a ball on its right half from the left, and the other way round.
constexpr float kRightHalfMin = -130.0f, kRightHalfMax = 30.0f;
constexpr float kMinDistance = 8.0f, kMaxDistance = 10.0f;  // metres from the kicker
constexpr float kRunnerMinDistance = 9.0f, kRunnerMaxDistance = 11.0f;
constexpr float kFigureHeight = 1.8f;  // metres, for a figure without a capsule

float sign(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

}  // namespace

glm::vec3 IncomingBall::startPoint(Randomor& r, glm::vec3 kicker, glm::vec3 ball, glm::vec3 door,
                                   float levelBallX, Taker taker) {
    const bool runner = taker == Taker::Running;
    const glm::vec3 g = math::normalizedOrZero(math::flat(door - ball));
    // The two ranges mirror each other: -130 to 30 degrees centres on -50, -30 to 130 on +50. A
    // ratio of exactly 0 takes the second.
    const float a = levelBallX > 0.0f ? r.Range(kRightHalfMin, kRightHalfMax)
                                      : r.Range(-kRightHalfMax, -kRightHalfMin);
    const glm::vec3 v = math::angleAxisDegrees(a, {0.0f, 1.0f, 0.0f}) * g;
    const glm::vec3 k = math::flat(kicker);
    glm::vec3 p = k + v * r.Range(kMinDistance, kMaxDistance);
    bool sideways = false;
    // With the goal at z = 50, a start beyond z = 45 is dropped.
    if (p.z > door.z - kGoalLineClear) {
        // Too near the goal line: the ball comes across instead.
        const float d = runner ? r.Range(kRunnerMinDistance, kRunnerMaxDistance)
                               : r.Range(kMinDistance, kMaxDistance);
        // Only the side of the first draw survives; the start now shares the kicker's own z.
        p = k + glm::vec3(sign(v.x) * d, 0.0f, 0.0f);
        sideways = true;
    }
    if (runner && std::abs(p.x - door.x) >= KickPitch::kTouchLineX) {
        log::warn("get you");
        const float t = sideways ? 0.0f : sign(v.z);
        // The distance is drawn even when t is 0, so the height draw below keeps its place in the
        // sequence.
        p = k + glm::vec3(0.0f, 0.0f, t * r.Range(kRunnerMinDistance, kRunnerMaxDistance));
    }
    // Set last, because k was flattened and each fall-back rebuilds p from it.
    p.y = r.Range(kMinHeight, kMaxHeight);
    return p;
}

void IncomingBall::expect() {
    if (GameSession* session = GameSession::instance) session->isFirstBallReady = false;
}

// Without a ball or session the result keeps its defaults: no look-alike, zero direction and a
// ballComeTime of 0. The session is then left untouched.
IncomingBall::Sent IncomingBall::send(const GameObject& kicker, glm::vec3 door, Taker taker) {
    Sent sent;
    GameObject* ball = KickSceneObjects::ball();
    GameSession* session = GameSession::instance;
    if (!ball || !session) {
        log::error("{}: no ball to come to him", kicker.name());
        return sent;
    }
    const glm::vec3 b = ball->transform().position();
    // A ball at (-3, 0.1, 20) seeds with 23.1. The signs are dropped, so its mirror image at x = 3
    // gets the same seed.
    sent.randomer = Randomor(std::abs(b.z) + std::abs(b.x) + std::abs(b.y));
    const auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    const float levelBallX = level ? level->ballPos.x : 0.0f;
    const glm::vec3 from =
        startPoint(sent.randomer, kicker.transform().position(), b, door, levelBallX, taker);
    sent.fake = FakeMovingBall::create(from, b);
    sent.ballComeTime = level ? level->ballComeTime : 0.0f;
    sent.playerDir = math::normalizedOrZero(math::flat(from - kicker.transform().position()));
    session->isFirstBallReady = false;
    session->lastAction = 2;
    return sent;
}

// A ratio equal to a limit belongs to the zone above it. With limits 0.45 and 0.65, a ball 0.9 m
// up a 1.8 m figure gives 0.5, hence MIDDLE. TOP is not among the results.
TouchPoint IncomingBall::zoneFor(float ratio, float lowBelow, float middleBelow) {
    if (ratio < lowBelow) return TouchPoint::LOW;
    if (ratio < middleBelow) return TouchPoint::MIDDLE;
    return TouchPoint::HIGH;
}

float IncomingBall::figureHeight(const GameObject& figure) {
    const auto* capsule = figure.getComponent<CapsuleCollider>();
    return capsule && capsule->height() > 0.0f ? capsule->height() : kFigureHeight;
}

void IncomingBall::greet(float delay) {
    // The callback captures nothing and looks the session up when it fires, so it holds no pointer
    // to a taker who may be gone by then.
    DelayCall::call(
        [] {
            KickSound::play(&SoundManager::getBall);
            GetBallEffect::showAtBall();
            if (GameSession* session = GameSession::instance) session->getBallEffect = true;
        },
        delay);
}

}  // namespace brv
