#include "kick/shot/BallManuSpinControler.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/ball/Ball.hpp"
#include "kick/effects/EffectParts.hpp"
#include "kick/effects/KickMeshes.hpp"
#include "kick/session/GameSession.hpp"
#include "match/simulator/MatchSimulator.hpp"

namespace brv {

namespace {
constexpr glm::vec4 kHintColour{0.21f, 0.78f, 1.0f, 0.85f};  // the aids' cyan over the turf
constexpr float kCircleSize = 1.3f;                          // metres across
constexpr float kArrowOut = 0.75f;     // metres from the ball's centre to the arrow's base
constexpr float kArrowSize = 0.55f;    // metres long and wide
constexpr float kNoDirection = 1e-6f;  // squared speed below which the ball has no heading

// The horizontal heading of v, if it has one.
bool heading(glm::vec3 v, glm::quat& out) {
    const glm::vec3 flat(v.x, 0.0f, v.z);
    if (glm::dot(flat, flat) < kNoDirection) return false;
    out = Transform::lookRotation(flat);
    return true;
}
}  // namespace

bool BallManuSpinControler::applies() {
    const MatchSimulator* match = MatchSimulator::instance();
    return GameSession::mode == GameMode::LEAGUE && match && !match->evo().isEvent() &&
           bool(ShoesBuff::manuSpin);
}

void BallManuSpinControler::start() {
    _rig = gameObject().getComponent<Rigidbody>();
    _ball = gameObject().getComponent<Ball>();
    _ballRadius = _ball ? _ball->radius() : 0.0f;
    buildHint();
}

void BallManuSpinControler::buildHint() {
    KickMeshes::registerAll(engine().render());
    GameObject* root = GameObject::create("BallManuSpinHint");
    const Material m = EffectParts::glowing(kHintColour, true);
    MeshRenderer* circle = EffectParts::part("circle", root, KickMeshes::kRing, m);
    circle->transform().setLocalScale(glm::vec3(kCircleSize));
    GameObject* arrow = GameObject::create("arrow", root);
    MeshRenderer* head = EffectParts::part("head", arrow, KickMeshes::kArrowHead, m);
    head->transform().setLocalPosition({0.0f, 0.0f, kArrowOut});
    head->transform().setLocalScale(glm::vec3(kArrowSize));
    root->setActive(false);
    hintObj = root;
    hintArrow = arrow;
    hintCircle = &circle->gameObject();
}

void BallManuSpinControler::onDestroy() {
    if (GameObject* h = hintObj.get()) engine().destroy(h);
}

void BallManuSpinControler::lateUpdate() {
    GameObject* root = hintObj.get();
    if (!root) return;
    if (!_isWorking) {
        if (root->activeSelf()) root->setActive(false);
        return;
    }
    GameObject* arrow = hintArrow.get();
    glm::quat q;
    if (!root->activeSelf()) {
        root->setActive(true);
        // It shows first along the ball's flight, then swings to the push side.
        if (arrow && _rig && heading(_rig->velocity(), q)) arrow->transform().setRotation(q);
    }
    root->transform().setPosition(transform().position());
    const float dt = engine().clock().deltaTime;
    if (arrow && heading(_spinVel, q))
        arrow->transform().setRotation(
            glm::slerp(arrow->transform().rotation(), q, std::min(1.0f, kArrowTurn * dt)));
    if (GameObject* circle = hintCircle.get())
        circle->transform().rotate({0.0f, kCircleTurn * dt, 0.0f});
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
