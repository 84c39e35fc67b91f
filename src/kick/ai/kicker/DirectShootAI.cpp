/*
 * Has the kicker await an incoming ball and then passes him on to ShootAI. start places him and
 * sends the ball off, keeping the travel time and direction it gets back. onUpdate turns him until
 * that time is up and then calls takeBall, which _shooting limits to a single time. takeBall makes
 * him the ball's holder, configures the shot and marks the ball ready in the session.
 */
#include "kick/ai/kicker/DirectShootAI.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "kick/ai/kicker/IncomingBall.hpp"
#include "kick/ai/kicker/ShootAI.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void DirectShootAI::start() {
    GameSession* session = GameSession::instance;
    if (!session) return;
    session->isPlayingAni = true;
    const glm::vec3 door = _door ? _door->transform().position() : KickPitch::kDoorPos;
    if (GameObject* ball = _ball.get()) {
        const glm::vec3 b = ball->transform().position();
        const glm::vec3 g = math::normalizedOrZero(math::flat(door - b));
        transform().setPosition(math::flat(b) - g * kBehindBall);
    }
    // He must already stand in his place here, because send works with his object and playerDir is
    // measured from him.
    const IncomingBall::Sent sent =
        IncomingBall::send(gameObject(), door, IncomingBall::Taker::Standing);
    _startTime = static_cast<float>(engine().clock().time);
    ballComeTime = sent.ballComeTime;
    playerDir = sent.playerDir;
}

void DirectShootAI::onUpdate() {
    if (_shooting || !GameSession::instance) return;
    const float dt = engine().clock().deltaTime;
    if (ballComeTime > static_cast<float>(engine().clock().time) - _startTime) {
        if (glm::dot(playerDir, playerDir) < 1e-10f) return;
        const glm::quat want = Transform::lookRotation(playerDir);
        transform().setRotation(
            glm::slerp(transform().rotation(), want, std::clamp(kTurnRate * dt, 0.0f, 1.0f)));
        return;
    }
    _shooting = true;
    takeBall();
}

void DirectShootAI::takeBall() {
    GameSession& session = *GameSession::instance;
    session.lastHitBallPlayer = &gameObject();
    session.setHoldingBallTeamMate(&gameObject());
    const float ballHeight = _ball ? _ball->transform().position().y : 0.0f;
    auto* shot = setAI<ShootAI>();
    shot->isRunning = false;
    // A ball at 0.6 m against a figure of 1.8 m gives 0.33, which lies between the two limits and
    // so means the middle zone.
    shot->touchPoint = IncomingBall::zoneFor(ballHeight / IncomingBall::figureHeight(gameObject()),
                                             kLowBelow, kMiddleBelow);
    session.reset();
    // Set after reset, so that reset cannot undo it.
    session.isFirstBallReady = true;
    IncomingBall::greet(kGreetDelay);
}

}  // namespace brv
