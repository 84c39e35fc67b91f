/*
 * Draws the dashed aiming line from the kick's direction and power in the session. Each late
 * update takes both while the ball is being dragged, sweeps a ball-sized sphere along the
 * direction to find the line's end, and passes both ends to refreshView, which levels them and
 * sets the dash speed. Without the aiming shoes start disables the component and makes no line, so
 * _dashLine stays null and has to be checked.
 */
#include "kick/input/ShootDirection.hpp"

#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/effects/DashLine.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/level/LevelManager.hpp"
#include "kick/scene/KickPhysics.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace {
constexpr float kStartHeight = 0.2f;
constexpr float kOpenHeight = 0.3f;  // the far end of a line that meets no boundary
constexpr float kScrollPerPower = 7.0f;
}  // namespace

void ShootDirection::start() {
    _dbd = gameObject().getComponent<DragBallDirtection>();
    if (GameObject* b = ball.get())
        if (auto* sphere = b->getComponent<SphereCollider>()) _ballRadius = sphere->radius();
    if (!bool(ShoesBuff::canAim)) {
        setEnabled(false);
        return;
    }
    _dashLine = DashLine::create(gameObject().parent());
    _dashLine->line()->show(false);
}

// A level without data counts as step 0 and gets 6/7. Times kScrollPerPower these shares give dash
// speeds of 5, 6 and 4 for steps 1, 2 and 3.
float ShootDirection::powerPercentForTuto() const {
    auto level = LevelManager::instance().getDataByLevel(GameSession::level());
    switch (level ? level->tuto : 0) {
        case 1:
            return 5.0f / 7.0f;
        case 2:
            return 6.0f / 7.0f;
        case 3:
            return 4.0f / 7.0f;
        default:
            return 6.0f / 7.0f;
    }
}

void ShootDirection::lateUpdate() {
    const GameSession* session = GameSession::instance;
    GameObject* b = ball.get();
    const bool dragging = _dbd && _dbd->isDragingBall();
    if (_dashLine) _dashLine->line()->show(dragging && session && b);
    if (!dragging || !session || !b) return;
    const glm::vec3 d = session->shootDir;
    const float p = session->powerPercent;
    const glm::vec3 at = b->transform().position();
    // The start moves out with the power: with maxDragDis 7 and half power it lies 4 m from the
    // ball.
    const float reach = p * (_dbd->maxDragDis + 1.0f);
    const glm::vec3 p1{at.x + d.x * reach, kStartHeight, at.z + d.z * reach};
    // The end used when the sweep meets nothing: half power and a maxDis of 50 put it 25 m past
    // the start. The sweep itself covers the full maxDis at any power.
    glm::vec3 p2{p1.x + d.x * p * maxDis, kOpenHeight, p1.z + d.z * p * maxDis};
    const LayerMask boundary = layerBit(KickPhysics::kBoundaryLayer);
    if (auto hit = engine().physics().sphereCast(p1, _ballRadius, d, maxDis, boundary,
                                                 TriggerQuery::Collide))
        p2 = hit->point;
    refreshView(p1, p2);
}

void ShootDirection::refreshView(glm::vec3 p1, glm::vec3 p2) {
    if (!_dashLine) return;
    const GameObject* b = ball.get();
    const float height = b ? b->transform().position().y : p1.y;
    // Both ends take the ball's height, so the heights lateUpdate gives them matter to the sweep
    // but not to the drawn line.
    p1.y = p2.y = height;
    if (p1.z >= KickPitch::kGoalLineZ) p2 = p1;
    _dashLine->setPos(p1, p2);
    // Without a real drag or a session the dashes run at the tutorial's power.
    const float power = _dbd && _dbd->isRealDrag() && GameSession::instance
                            ? GameSession::instance->powerPercent
                            : powerPercentForTuto();
    _dashLine->scrollSpeed = kScrollPerPower * power;
}

}  // namespace brv
