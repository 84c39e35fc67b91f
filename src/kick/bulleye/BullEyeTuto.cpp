/*
 * Fills in the hint's text in an academy run if the stored key is absent, and otherwise destroys
 * its own object.
 */
#include "kick/bulleye/BullEyeTuto.hpp"

#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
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
    // Stored when the hint appears, not when it is dragged away, so it counts as seen even without
    // a drag.
    stored.setInt(key, 1);
    if (auto* text = gameObject().getComponentInChildren<UiText>())
        text->setText(LM::getText("bullEyeTuto"));
}

void BullEyeTuto::update() {
    if (_drift.movedFar(engine().input(), kDragPixels)) engine().destroy(&gameObject());
}

}  // namespace brv
