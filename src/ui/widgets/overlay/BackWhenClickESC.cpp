#include "ui/widgets/overlay/BackWhenClickESC.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiCanvas.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

void BackWhenClickESC::update() {
    if (!engine().input().backPressed() || Alert::instance()) return;
    UiElement* canvas = UiCanvas::elementOf(gameObject());
    if (canvas && !canvas->item().visible()) return;
    if (callBack) callBack();
    UiSound::click();
    if (!disableWhenESC) return;
    callBack = nullptr;
    setEnabled(false);
}

}  // namespace brv
