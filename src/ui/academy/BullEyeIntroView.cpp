/*
 * Loads the popup first and stops the clock only once that has worked, so a failed create leaves
 * no frozen game behind. Both ways of closing end in the same method.
 */
#include "ui/academy/BullEyeIntroView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

BullEyeIntroView* BullEyeIntroView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    Engine::current().setTimeScale(0.0f);
    return root->addComponent<BullEyeIntroView>();
}

void BullEyeIntroView::awake() {
    bindButton(*this, "Panel/okBtn", [this] { close(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void BullEyeIntroView::close() {
    // Only the first closing counts; a repeated one would click again and reset a clock that other
    // code may have changed since.
    if (_closed) return;
    _closed = true;
    UiSound::click();
    engine().setTimeScale(1.0f);
    engine().destroy(&gameObject());
}

}  // namespace brv
