#include "kick/shot/BallManuSpinControler.hpp"

#include <glm/geometric.hpp>

#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

bool BallManuSpinControler::applies() {
    const MatchSimulator* match = MatchSimulator::instance();
    return GameSession::mode == GameMode::LEAGUE && match && !match->evo().isEvent() &&
           bool(ShoesBuff::manuSpin);
}

void BallManuSpinControler::start() {
    _rig = gameObject().getComponent<Rigidbody>();
    _ball = gameObject().getComponent<Ball>();
    _ballRadius = _ball ? _ball->radius() : 0.0f;
}

void BallManuSpinControler::update() {
    const Input& input = engine().input();
    _isDown = input.pointerPressed();
    if (_isDown) _isLeft = input.pointerPosition().x <= input.screenWidth() * 0.5f;
}

float BallManuSpinControler::getRatioByHeight() const {
    return Ball::airShare(2.0f * (transform().position().y - _ballRadius));
}

void BallManuSpinControler::fixedUpdate() {
    _isWorking = false;
    const GameSession* session = GameSession::instance;
    if (_isDown || !session || !session->shooted || !_rig || !_ball || _ball->grounded) return;
    glm::vec3 v = _rig->velocity();
    // A quarter turn about the vertical: +90 degrees turns +z toward +x.
    glm::vec3 side = _isLeft ? glm::vec3(v.z, 0.0f, -v.x) : glm::vec3(-v.z, 0.0f, v.x);
    // The turned velocity's horizontal part is as long as the horizontal speed, so the push is
    // that speed times the ratio, along its direction.
    _spinVel = side;
    _rig->setVelocity(v + side * SPD_RATIO * getRatioByHeight());
    _isWorking = true;
}

}  // namespace brv
