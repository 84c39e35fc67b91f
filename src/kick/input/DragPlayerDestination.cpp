/*
 * Lets the user drag a run target out from a teammate and, once the ball is shot, gives that
 * target to his AI. Each marker is a child of its teammate and stays in the static list from awake
 * to onDestroy; the list settles which marker a press belongs to, and draingTarget keeps a second
 * one from starting. While the marker is visible, update reads the pointer first and then draws
 * from _downPos and _endPos, so the line shows the same frame's target. lateUpdate acts after the
 * shot, when update only hides the marker.
 */
#include "kick/input/DragPlayerDestination.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/log/Log.hpp"
#include "base/math/Ray.hpp"
#include "base/math/VectorMath.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/ai/friend/PlayerRunDestinationAIChecker.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/effects/DashLine.hpp"
#include "kick/effects/LineRender.hpp"
#include "kick/input/KickPointer.hpp"
#include "kick/scene/KickPitch.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/visual/MeshBuilder.hpp"

namespace brv {

namespace {

constexpr const char* kRingMesh = "runTargetRing";
constexpr int kRingSegments = 40;

// A flat ring of outer radius 0.5 lying on the ground, in the aids' white.
MeshData ringMesh() {
    MeshBuilder b({1.0f, 1.0f, 1.0f, 0.9f});
    constexpr float kOuter = 0.5f, kInner = 0.42f;
    // Each of the 40 quads spans 9 degrees; the last ends at the full circle, where the first
    // began, so the ring closes.
    for (int i = 0; i < kRingSegments; ++i) {
        const float a0 = glm::two_pi<float>() * float(i) / kRingSegments;
        const float a1 = glm::two_pi<float>() * float(i + 1) / kRingSegments;
        const glm::vec3 d0{std::sin(a0), 0.0f, std::cos(a0)}, d1{std::sin(a1), 0.0f, std::cos(a1)};
        b.quad(d0 * kInner, d0 * kOuter, d1 * kOuter, d1 * kInner, {0, 1, 0});
    }
    return b.data();
}

GameObject* ring(const char* name, GameObject& parent) {
    RenderBackend& render = Engine::current().render();
    // The markers share one mesh, built only when the backend meets the name for the first time.
    if (render.firstUse(kRingMesh)) render.registerMesh(kRingMesh, ringMesh());
    GameObject* r = GameObject::create(name);
    r->setParent(&parent, false);
    auto* mesh = r->addComponent<MeshRenderer>();
    mesh->setMesh(kRingMesh);
    Material m;
    m.vertexColors = true;
    m.unlit = true;
    mesh->setMaterial(m);
    mesh->setCastShadows(false);
    return r;
}

using math::flat;

}  // namespace

DragPlayerDestination* DragPlayerDestination::create(GameObject& teammate) {
    GameObject* marker = GameObject::create(kTemplate);
    marker->setParent(&teammate, false);
    marker->transform().setLocalPosition(glm::vec3(0.0f));
    // start looks these two up by name, so the names must match there.
    ring("circle1", *marker);
    ring("circle2", *marker);
    LineRender* line = LineRender::create("line", marker);
    line->setWidth(kLineWidth);
    line->setTexture(DashLine::kTexture);
    auto* d = marker->addComponent<DragPlayerDestination>();
    d->targetPlayer = &teammate;
    return d;
}

void DragPlayerDestination::awake() { list.push_back(this); }

void DragPlayerDestination::onDestroy() {
    // A pointer left in list would be followed by the next isNearestTarget, and one left in
    // draingTarget would keep other markers from taking a press.
    std::erase(list, this);
    if (draingTarget == this) draingTarget = nullptr;
}

void DragPlayerDestination::start() {
    _lineRender = gameObject().getComponentInChildren<LineRender>(true);
    _startCircle = gameObject().find("circle1");
    _endCircle = gameObject().find("circle2");
    if (GameObject* c = _startCircle.get()) {
        c->transform().setLocalScale(glm::vec3(_circleRadius));
        c->transform().setLocalPosition(aliitleBitHigh);
    }
    if (GameObject* c = _endCircle.get()) {
        c->transform().setLocalScale(glm::vec3(kEndRingScale));
        c->transform().setLocalPosition(aliitleBitHigh);
    }
    setVisible(false);
}

void DragPlayerDestination::setVisible(bool value) {
    if (_lineRender) _lineRender->show(value);
    if (GameObject* c = _startCircle.get()) c->setActive(value);
    if (GameObject* c = _endCircle.get()) c->setActive(value);
    _visible = value;
}

Camera* DragPlayerDestination::camera() const {
    ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    return cam ? cam->camera() : nullptr;
}

glm::vec3 DragPlayerDestination::getXZPoint(glm::vec2 screen) const {
    const Camera* cam = camera();
    if (!cam) return glm::vec3(0.0f);
    const Ray ray = cam->screenPointToRay(KickPointer::toPixels(engine(), screen));
    if (std::abs(ray.direction.y) < 1e-6f) return ray.origin;  // parallel to the ground
    // The ray meets the ground where origin.y + t * direction.y is 0: from 10 up, with a
    // direction.y of -0.5, t is 20.
    const float t = -ray.origin.y / ray.direction.y;
    return ray.pointAt(t);
}

glm::vec3 DragPlayerDestination::pointerGround() const {
    return getXZPoint(engine().input().pointerPosition());
}

float DragPlayerDestination::pointerDistance() const {
    return glm::length(flat(pointerGround() - transform().position()));
}

bool DragPlayerDestination::isOnTarget() const {
    return _visible && pointerDistance() < _colliderRadius;
}

bool DragPlayerDestination::isNearestTarget() const {
    const DragPlayerDestination* nearest = nullptr;
    float best = 0.0f;
    for (const DragPlayerDestination* m : list) {
        if (!m->_visible) continue;
        const float d = m->pointerDistance();
        // Where markers overlap, the strict test gives a tie to the one earlier in list, so a
        // single marker takes the press.
        if (!nearest || d < best) {
            nearest = m;
            best = d;
        }
    }
    return nearest == this;
}

// Asks whether the pointer lies on a visible marker, whether or not a drag is going on.
// DragBallDirtection::update relies on this: it can leave the press to the marker even if the
// marker's own update has not yet run.
bool DragPlayerDestination::isDragingPlayer() {
    return std::any_of(list.begin(), list.end(),
                       [](const DragPlayerDestination* m) { return m->isOnTarget(); });
}

glm::vec3 DragPlayerDestination::fixEndPos(glm::vec3 p) const {
    // Capped first, because the camera's side limits below are asked for at this depth.
    p.z = std::min(p.z, KickPitch::kDoorPos.z - kGoalMargin);
    const ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    if (!cam) return p;
    if (p.x > cam->getMaxX(p.z) - kViewMargin)
        p.x = cam->getMaxX(p.z) - kViewMargin;
    else if (p.x < cam->getMinX(p.z) + kViewMargin)
        p.x = cam->getMinX(p.z) + kViewMargin;
    else if (p.z < cam->minZ() + kViewMargin)
        p.z = cam->minZ() + kViewMargin;
    return p;
}

bool DragPlayerDestination::hideNow() {
    const GameSession* s = GameSession::instance;
    const bool hide = !s || !s->isFirstBallReady || s->shooted ||
                      (targetPlayer && s->HoldingBallTeamMate().get() == targetPlayer.get());
    // _visible should be the opposite of hide, so equal values mean the state has changed;
    // setVisible then runs only on a change.
    if (_visible == hide) setVisible(!hide);
    return hide;
}

void DragPlayerDestination::update() {
    if (hideNow()) return;
    handlePointer();
    updateLine();
    updateEndIndicator();
}

// A press clears the earlier target at once, so a tap without a drag takes the run back. The end
// point is followed before the release is looked at, so onEndDrag judges where the pointer was let
// go.
void DragPlayerDestination::handlePointer() {
    const Input& input = engine().input();
    if (input.pointerPressed() && !draingTarget && isOnTarget() && isNearestTarget()) {
        _downPos = flat(transform().position());
        _endPos = _downPos;
        _isDown = true;
        _isDraging = false;
        haveTargetPos = false;
        draingTarget = this;
    }
    if (_isDown && !_isDraging && glm::length(flat(pointerGround() - _downPos)) > kDragStart)
        _isDraging = true;
    if (_isDraging) _endPos = fixEndPos(pointerGround());
    if (input.pointerReleased()) {
        if (_isDraging) onEndDrag();
        _isDown = false;
        _isDraging = false;
        draingTarget = nullptr;
    }
}

void DragPlayerDestination::onEndDrag() {
    if (glm::distance(_endPos, _downPos) < _minDragDis) return;
    haveTargetPos = true;
    log::info("run target ({:.2f}, {:.2f}, {:.2f})", _endPos.x, _endPos.y, _endPos.z);
}

void DragPlayerDestination::updateLine() {
    const bool shown = glm::distance(_endPos, _downPos) >= _minDragDis;
    if (_lineRender) _lineRender->show(shown);
    if (GameObject* c = _endCircle.get()) c->setActive(shown);
    if (GameObject* c = _startCircle.get())
        c->transform().setRotation(glm::angleAxis(glm::radians(kRingTurn), glm::vec3(0, 1, 0)) *
                                   c->transform().rotation());
    // Below _minDragDis the two points can coincide, and normalising a zero vector would give NaN
    // positions.
    if (!shown) return;
    const glm::vec3 c = glm::normalize(flat(_endPos - _downPos));
    // The ring mesh has radius 0.5, so at _circleRadius 1 its rim is at 0.5 and the line starts at
    // about 0.59, just clear of it.
    const glm::vec3 from = _downPos + c * (_circleRadius / 1.7f) + aliitleBitHigh;
    const glm::vec3 to = _endPos - c * kLineEndGap + aliitleBitHigh;
    if (_lineRender) {
        _lineRender->setPositions(from, to);
        const float scroll = -float(engine().clock().time) * scrollSpeed;
        // Keeps the offset between 0 and 1 however long the clock has run: -2.3 becomes 0.7.
        _lineRender->setTextureOffset(scroll - std::floor(scroll));
        _lineRender->setTextureRepeat({glm::length(to - from), 1.0f});
    }
    if (GameObject* e = _endCircle.get()) e->transform().setPosition(_endPos + aliitleBitHigh);
}

void DragPlayerDestination::updateEndIndicator() {
    GameObject* e = _endCircle.get();
    const Camera* cam = camera();
    if (!e || !cam) return;
    const glm::vec3 toCam = flat(cam->transform().position() - e->transform().position());
    // A camera straight above leaves no horizontal direction to face, so the ring keeps its last
    // turn.
    if (glm::length(toCam) > 0.0f) e->transform().setRotation(Transform::lookRotation(toCam));
}

void DragPlayerDestination::lateUpdate() {
    const GameSession* s = GameSession::instance;
    if (!s || !s->shooted || !s->isFirstBallReady || !haveTargetPos) return;
    GameObject* teammate = targetPlayer.get();
    if (!teammate) return;
    // Earlier checkers go first, so the teammate follows a single target. Clearing haveTargetPos
    // below makes this happen once for a target, though lateUpdate runs every frame.
    for (auto* old : teammate->getComponents<PlayerRunDestinationAIChecker>())
        engine().destroy(old);
    teammate->addComponent<PlayerRunDestinationAIChecker>()->endPos = _endPos;
    haveTargetPos = false;
    _endPos = transform().position();
}

}  // namespace brv
