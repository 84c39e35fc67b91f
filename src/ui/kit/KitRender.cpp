/*
 * Draws one tile of the kit grid and passes its tap to the ChooseKitView found among its parents,
 * which stores the kit and has the marks of the tiles updated.
 */
#include "ui/kit/KitRender.hpp"

#include "base/log/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/kit/ChooseKitView.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {

// A tile without an int as its data reports 0, which is not among the offered ids.
int KitRender::kitId() const {
    const int* id = dataAs<int>();
    return id ? *id : 0;
}

void KitRender::refreshView() {
    ARender::refreshView();
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "Panel/icon"))
        icon->setSource("kits/" + std::to_string(kitId()));
    // The tile asks for the worn kit itself, since it may be built after the chooser last marked
    // its tiles. Outside a chooser it stays unmarked.
    auto* view = gameObject().getComponentInParent<ChooseKitView>();
    markDressed(view && view->dressedKit() == kitId());
}

void KitRender::markDressed(bool dressed) {
    if (auto* e = gameObject().getComponent<UiElement>()) e->set("dressed", dressed);
}

void KitRender::onClickRender() {
    ARender::onClickRender();
    if (auto* view = gameObject().getComponentInParent<ChooseKitView>()) view->onSelectKit(kitId());
    UiSound::click();
    log::info("kit {}", kitId());
}

}  // namespace brv
