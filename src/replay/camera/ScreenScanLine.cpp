/*
 * Builds the layer on the first update after switch-on and destroys it on switch-off, ready to be
 * built again.
 */
#include "replay/camera/ScreenScanLine.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void ScreenScanLine::update() {
    if (_layer) return;
    _layer = UiElement::instantiate(screenMat);
}

void ScreenScanLine::onDisable() {
    if (GameObject* layer = _layer.get()) engine().destroy(layer);
    _layer.reset();
}

}  // namespace brv
