/*
 * Polls the session's static goal count each frame and rewrites the label when it differs from the
 * one shown. The first count goes through show alone, so it appears without a zoom.
 */
#include "kick/arcade/ArcadeTxt.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void ArcadeTxt::start() {
    if (GameSession::mode != GameMode::ACADEMY) {
        engine().destroy(&gameObject());
        return;
    }
    show(GameSession::goalNum);
}

void ArcadeTxt::show(int goals) {
    _lastGoalNum = goals;
    if (auto* text = gameObject().getComponentInChildren<UiText>())
        text->setText(std::to_string(goals));
}

void ArcadeTxt::update() {
    if (GameSession::goalNum != _lastGoalNum) {
        show(GameSession::goalNum);
        _zoomLeft = kZoomSeconds;
    }
    if (_zoomLeft <= 0.0f) return;
    // Clamping at 0 makes the last zoom frame land on scale 1 exactly; with 0.15 s left the scale
    // is 1.25.
    _zoomLeft = std::max(0.0f, _zoomLeft - engine().clock().deltaTime);
    if (auto* element = gameObject().getComponent<UiElement>())
        element->setScale(1.0f + (kZoomScale - 1.0f) * _zoomLeft / kZoomSeconds);
}

}  // namespace brv
