/*
 * Lays a ring on the ground and turns a drag into a kick's direction and power. Each frame update
 * places the ring, reads the pointer and lets refreshView compute and draw the aim. A release with
 * power hands the result to the session and sets _isDone, after which update only keeps the ring
 * hidden; nothing here clears that flag, so one component commits one kick.
 */
#include "kick/input/DragBallDirtection1.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/effects/KickMeshes.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/KickPointer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

namespace T = KickInputTuning;

void DragBallDirtection1::start() {
    KickMeshes::registerAll(engine().render());
    GameObject* ring = GameObject::create("BallDragRange", &gameObject());
    auto* mesh = ring->addComponent<MeshRenderer>();
    mesh->setMesh(KickMeshes::kRing);
    mesh->setCastShadows(false);
    Material look = mesh->material();
    look.color = T::kPower1Color;
    look.unlit = true;
    look.transparent = true;
    mesh->setMaterial(look);
    _ring = ring;
    _line = LineRender::create("lineRender", &gameObject());
    _line->setWidth(T::kLineWidth);
    _line->show(false);
    placeRing();
}

glm::vec3 DragBallDirtection1::ballPos() const {
    GameObject* b = ball.get();
    return b ? b->transform().position() : glm::vec3(0.0f);
}

void DragBallDirtection1::placeRing() {
    GameObject* ring = _ring.get();
    if (!ring) return;
    const GameSession* session = GameSession::instance;
    ring->setActive(!_isDone && !(session && session->shooted));
    const glm::vec3 at = transform().position();
    ring->transform().setPosition({at.x, kGroundLift, at.z});
    // Twice the radius, since the scale sets the ring's full width: startDragDis 2 gives a scale
    // of 4.
    ring->transform().setLocalScale(glm::vec3(2.0f * startDragDis));
}

void DragBallDirtection1::update() {
    placeRing();
    GameSession* session = GameSession::instance;
    if (!session || _isDone || session->shooted) return;
    const Input& input = engine().input();
    const glm::vec3 pointer =
        KickPointer::groundPoint(engine(), input.pointerPosition(), kGroundLift);
    if (input.pointerPressed() && !input.pointerOverUi()) {
        _downPos = pointer;
        _dragging = true;
        refreshView(pointer);
        return;
    }
    if (!_dragging) return;
    if (input.pointerReleased()) {
        _dragging = false;
        if (_line) _line->show(false);
        // The power tested here is that of the last refreshView; the release point itself is not
        // measured.
        if (KickPointer::canceled(input) || powerPercent == 0.0f) return;
        session->shootDir = shootDir;
        session->powerPercent = powerPercent;
        session->powerAndDirSelected = true;
        _isDone = true;
        // Runs again after _isDone is set, so the ring goes in this frame and not the next.
        placeRing();
        if (GameObject* panel = touchBallPanel.get()) panel->setActive(true);
        return;
    }
    refreshView(pointer);
}

void DragBallDirtection1::refreshView(glm::vec3 end) {
    glm::vec3 delta = end - _downPos;
    // Keeps the kick horizontal when end is given at another height than the press.
    delta.y = 0.0f;
    const KickPointer::DragAim aim = KickPointer::aimOf(delta, maxDragDis);
    shootDir = aim.shootDir();
    powerPercent = aim.power(maxDragDis);
    // Direction and power are already stored, so they hold even with no line to draw.
    if (!_line) return;
    const glm::vec3 from{ballPos().x, kGroundLift, ballPos().z};
    _line->setPositions(from, from - aim.away * aim.drawn);
    _line->show(aim.drawn > 0.0f);
}

}  // namespace brv
