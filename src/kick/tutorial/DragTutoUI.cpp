/*
 * Checks the step once at the start, hides the picture and texts, and leaves a routine to bring
 * back the picture and the one text of that step.
 */
#include "kick/tutorial/DragTutoUI.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "kick/tutorial/TutoLevel.hpp"

namespace brv {

namespace {
constexpr int kStepsWithText[] = {1, 3, 4};

bool hasText(int step) {
    for (int s : kStepsWithText)
        if (s == step) return true;
    return false;
}
}  // namespace

void DragTutoUI::start() {
    const int step = TutoLevel::step();
    if (!hasText(step)) {
        TutoLevel::removeHint(*this);
        return;
    }
    if (GameObject* image = gameObject().childByName("image")) image->setActive(false);
    for (int s : kStepsWithText)
        if (GameObject* text = gameObject().childByName("Text" + std::to_string(s)))
            text->setActive(false);
    // If the hint is removed within the delay, removeHint stops this routine, so showLater never
    // touches a dying object.
    startRoutine(showLater(step));
}

Routine DragTutoUI::showLater(int step) {
    co_await seconds(kShowDelay);
    if (GameObject* image = gameObject().childByName("image")) image->setActive(true);
    TutoLevel::showText(gameObject(), "Text" + std::to_string(step),
                        "dragTuto" + std::to_string(step));
}

void DragTutoUI::update() {
    // The time scale is compared with exactly 1, so a press while the game runs slowed is ignored
    // too.
    if (engine().input().pointerHeld() && engine().clock().timeScale == 1.0f)
        TutoLevel::removeHint(*this);
}

}  // namespace brv
