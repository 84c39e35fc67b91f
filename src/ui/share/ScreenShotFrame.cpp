/*
 * Builds the overlay from its template and hands back the root.
 */
#include "ui/share/ScreenShotFrame.hpp"

#include "engine/ui/UiWidgets.hpp"

namespace brv {

GameObject* ScreenShotFrame::create() { return UiElement::instantiate(kTemplate); }

}  // namespace brv
