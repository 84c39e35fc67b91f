/*
 * Plays a repeating demonstration of the drag, with a hand that moves over the pitch while the
 * drag display follows it. start picks the step's drag and launches demonstrate, which launches
 * one cycle after another; moveFinger keeps the hand and _fingerPos together. A held pointer ends
 * it through finish.
 */
#include "kick/tutorial/DragBallTuto.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/ui/UiBackend.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/input/DragBallDirtection.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/session/KickSceneObjects.hpp"
#include "kick/setup/InitScene.hpp"
#include "kick/tutorial/TutoFinger.hpp"
#include "kick/tutorial/TutoLevel.hpp"

namespace brv {

namespace {
constexpr float kComeDown = 0.5f;  // s the hand takes to come down to the pitch
constexpr float kPress = 0.2f;     // s it presses before it drags
constexpr float kDragRate = 0.5f;  // share of the drag a second, counted from the cycle start
constexpr float kHoldEnd = 0.5f;   // s it holds the end of the drag before it lifts
enum Pose { kLifted = 0, kComing = 1, kPressed = 2 };

ACam* activeCam() { return InitScene::instance ? InitScene::instance->enableCam() : nullptr; }
}  // namespace

std::optional<DragBallTuto::Drag> DragBallTuto::dragOf(int step) {
    switch (step) {
        case 1:
            return Drag{{0.0f, 0.0f, -1.0f}, 5.0f};
        case 2:
            // The direction is not of unit length: this drag ends 1.05 toward lower x and 7 toward
            // lower z from where it began.
            return Drag{{-0.15f, 0.0f, -1.0f}, 7.0f};
        case 3:
            return Drag{{0.0f, 0.0f, -1.0f}, 4.5f};
        default:
            return std::nullopt;
    }
}

void DragBallTuto::start() {
    if (GameSession::isReplay || !dragOf(TutoLevel::step())) {
        TutoLevel::removeHint(*this);
        return;
    }
    if (GameObject* f = gameObject().childByName("TutoFinger"))
        _finger = f->getComponent<TutoFinger>();
    if (!ball) ball = KickSceneObjects::ball();
    _dragDirection = engine().findObjectOfType<DragBallDirtection>();
    if (_finger) _finger->playAni(kLifted);
    moveFinger(pressPoint());
    _startTime = static_cast<float>(engine().clock().time);
    startRoutine(demonstrate());
}

void DragBallTuto::update() {
    const float since = static_cast<float>(engine().clock().time) - _startTime;
    // Holding is tested, not pressing: a pointer already down at the start is ignored for
    // kIgnoreHold, but ends the hint if still down afterwards.
    if (engine().input().pointerHeld() && since > kIgnoreHold) finish();
}

void DragBallTuto::finish() {
    // The display may still show the demonstration; a drag of the player's own is left alone.
    if (DragBallDirtection* display = _dragDirection.get(); display && !display->isRealDrag())
        display->reset();
    TutoLevel::removeHint(*this);
}

Routine DragBallTuto::demonstrate() {
    // start() has already removed the hint for steps without a drag, so the optional holds a value
    // here.
    const Drag drag = *dragOf(TutoLevel::step());
    co_await seconds(kFirstDelay);
    for (;;) {
        // The cycle is started, not awaited, so kRepeat counts from one start to the next and must
        // exceed a cycle's whole length to keep them from overlapping.
        startRoutine(cycle(drag));
        co_await seconds(kRepeat);
    }
}

Routine DragBallTuto::cycle(Drag drag) {
    DragBallDirtection* display = _dragDirection.get();
    if (display) display->reset();
    const double cycleStart = engine().clock().time;
    const glm::vec3 from = pressPoint();
    moveFinger(from);
    if (_finger) _finger->playAni(kComing);
    co_await seconds(kComeDown);
    if (_finger) _finger->playAni(kPressed);
    co_await seconds(kPress);
    const glm::vec3 to = from + drag.direction * drag.length;
    // The handle is read again after each wait, since the display may have gone in the meantime.
    if ((display = _dragDirection.get())) display->onStartDrag(from, false);
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time - cycleStart);
        if (elapsed >= kCycle) break;
        // Time spent coming down and pressing counts too: dragging begins at about 0.7 s, already
        // 0.35 of the way along, and would reach the end at 2 s.
        moveFinger(from + (to - from) * std::clamp(elapsed * kDragRate, 0.0f, 1.0f));
        if ((display = _dragDirection.get())) display->refreshView(_fingerPos);
        co_await nextFrame();
    }
    co_await seconds(kHoldEnd);
    if (_finger) _finger->playAni(kLifted);
}

glm::vec3 DragBallTuto::pressPoint() const {
    const GameObject* b = ball.get();
    const float height = b ? b->transform().position().y : 0.0f;
    const ACam* cam = activeCam();
    if (!cam) return {0.0f, height, 0.0f};
    // The view point gives x and z, the ball gives the height.
    const glm::vec3 ground = cam->ground(kPressU, kPressV);
    return {ground.x, height, ground.z};
}

void DragBallTuto::moveFinger(glm::vec3 ground) {
    // Stored before the early returns, because cycle passes it to the display even when there is
    // no hand to move.
    _fingerPos = ground;
    if (!_finger) return;
    _finger->transform().setPosition(ground);
    ACam* cam = activeCam();
    Camera* camera = cam ? cam->camera() : nullptr;
    auto* e = _finger->gameObject().getComponent<UiElement>();
    if (!camera || !e) return;
    // The hand's element is centred on the view: its offset runs from the middle, y up.
    const glm::vec3 v = camera->worldToViewportPoint(ground);
    const glm::vec2 layout = engine().ui().layoutSize();
    // Viewport coordinates run from 0 to 1, so v.x = 0.75 on a layout 800 wide gives an offset of
    // 200.
    e->setOffset({(v.x - 0.5f) * layout.x, (v.y - 0.5f) * layout.y});
}

}  // namespace brv
