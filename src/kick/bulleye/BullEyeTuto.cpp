#include "kick/bulleye/BullEyeTuto.hpp"

#include <glm/geometric.hpp>

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiText.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

void BullEyeTuto::start() {
    Settings& stored = engine().settings();
    if (GameSession::mode != GameMode::ACADEMY || stored.hasKey(key)) {
        engine().destroy(&gameObject());
        return;
    }
    stored.setInt(key, 1);
    if (auto* text = gameObject().getComponentInChildren<UiText>())
        text->setText(LM::getText("bullEyeTuto"));
}

void BullEyeTuto::update() {
    const Input& input = engine().input();
    if (input.pointerPressed()) {
        _isDown = true;
        _startPos = input.pointerPosition();
    }
    if (input.pointerReleased()) _isDown = false;
    if (_isDown && glm::distance(input.pointerPosition(), _startPos) > kDragPixels)
        engine().destroy(&gameObject());
}

}  // namespace brv
