/*
 * Shows an introductory panel and leads on to the first contract offers. create() builds it and
 * binds the close button; close() plays the zoom-out, then destroys the panel and opens the next
 * screen.
 */
#include "ui/league/LeagueTutoView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ChooseFirstContractView.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"

namespace brv {

LeagueTutoView* LeagueTutoView::create() {
    GameObject* root = ScreenTemplate::instantiate(kTemplate);
    if (!root) return nullptr;
    auto* view = root->addComponent<LeagueTutoView>();
    if (GameObject* panel = UiPath::find(*root, "Panel")) panel->addComponent<UIZoomEffect>();
    bindButton(*view, "Panel/closeBtn", [view] { view->close(); });
    return view;
}

void LeagueTutoView::close() {
    // A second tap during the delay would otherwise schedule another destroy and open the offers
    // twice.
    if (_closing) return;
    _closing = true;
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>()) zoom->hide(false);
    delayedCall(this, kCloseDelay, [this] {
        engine().destroy(&gameObject());
        ChooseFirstContractView::create();
    });
}

}  // namespace brv
