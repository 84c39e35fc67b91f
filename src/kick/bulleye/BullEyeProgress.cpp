/*
 * Sets the bar to the run's hit count at once on start, then eases it to the new count while the
 * session reports a win. Both paths go through setScale, which keeps the current size in _x and _y
 * for the next step.
 */
#include "kick/bulleye/BullEyeProgress.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

// One hit gives 0.1 + 0.225 = 0.325 and four give 1.0.
float BullEyeProgress::targetScale(int hits) {
    return hits <= 0 ? 0.0f : kFirstHit + kPerHit * static_cast<float>(hits);
}

void BullEyeProgress::start() {
    if (GameSession::mode != GameMode::ACADEMY) {
        engine().destroy(&gameObject());
        return;
    }
    setScale(targetScale(GameSession::hitBullEyeNum), 1.0f);
}

void BullEyeProgress::update() {
    const GameSession* session = GameSession::instance;
    if (!session || !session->isWin()) return;
    // The cap makes a frame longer than 0.1 s land on the goal width instead of overshooting it.
    const float f = std::min(1.0f, kRate * engine().clock().deltaTime);
    setScale(_x + (targetScale(GameSession::hitBullEyeNum) - _x) * f, _y + (1.0f - _y) * f);
}

void BullEyeProgress::setScale(float x, float y) {
    _x = x;
    _y = y;
    if (GameObject* bar = barTrans.get())
        if (auto* element = bar->getComponent<UiElement>()) {
            element->setScale({x, y});
            // The bar scales about its centre; moved by half the lost width it grows from its
            // left end.
            element->setOffset({-0.5f * (1.0f - x) * element->size().x, 0.0f});
        }
}

}  // namespace brv
