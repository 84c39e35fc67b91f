/*
 * Hides the mark at the start and shows it after a delay, then re-places it each frame from the
 * ball's current position and radius. start turns the level's step into a contact point, showMark
 * stores it, and placeMark does nothing until that has happened.
 */
#include "kick/tutorial/ClickBallTuto.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/input/BigBall.hpp"
#include "kick/input/OverlayCamera.hpp"
#include "kick/tutorial/TutoLevel.hpp"

namespace brv {

std::optional<glm::vec3> ClickBallTuto::offsetOf(int step) {
    switch (step) {
        case 1:
            return glm::vec3(0.0f, 0.0f, 0.0f);
        case 2:
            return glm::vec3(1.2f, -0.2f, 0.0f);
        case 3:
            return glm::vec3(0.0f, -0.55f, 0.0f);
        default:
            return std::nullopt;
    }
}

std::optional<glm::vec2> ClickBallTuto::contactOf(int step) {
    const std::optional<glm::vec3> offset = offsetOf(step);
    if (!offset) return std::nullopt;
    // On step 2, (1.2, -0.2) / 1.28 gives about (0.94, -0.16), at 0.95 of the radius and so still
    // on the ball.
    return glm::vec2(*offset) / kLayoutRadius;
}

void ClickBallTuto::start() {
    const std::optional<glm::vec2> contact = contactOf(TutoLevel::step());
    if (!contact) {
        TutoLevel::removeHint(*this);
        return;
    }
    GameObject* sprite = gameObject().childByName("sprite");
    if (sprite) sprite->setActive(false);
    delayedCall(this, kShowDelay, [this, at = *contact] { showMark(at); });
}

void ClickBallTuto::showMark(glm::vec2 contact) {
    if (GameObject* sprite = gameObject().childByName("sprite")) {
        // placeMark needs the contact, and it runs before the mark is activated so that it does
        // not appear at an old place.
        _contact = contact;
        placeMark();
        sprite->setActive(true);
    }
}

void ClickBallTuto::placeMark() {
    GameObject* sprite = gameObject().childByName("sprite");
    GameObject* b = ball.get();
    BigBall* big = b ? b->getComponent<BigBall>() : nullptr;
    if (!sprite || !big || !_contact) return;
    const glm::vec3 at =
        b->transform().localPosition() + glm::vec3(*_contact * big->ballRadius, 0.0f);
    sprite->transform().setLocalPosition(at);
    // The UI offset is in points, so the overlay position is scaled by the camera's points per
    // unit.
    if (auto* e = sprite->getComponent<UiElement>(); e && big->cam.get())
        e->setOffset(glm::vec2(at) * big->cam->pointsPerUnit());
}

void ClickBallTuto::lateUpdate() { placeMark(); }

void ClickBallTuto::update() {
    if (engine().input().pointerPressed()) TutoLevel::removeHint(*this);
}

}  // namespace brv
