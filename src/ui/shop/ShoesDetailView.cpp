/*
 * Fills the shoes popup from its own copy of the record, while the purchase actions go to the
 * shared popup base.
 */
#include "ui/shop/ShoesDetailView.hpp"

#include "economy/shop/ShopPurchase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/shop/ItemLifeText.hpp"
#include "ui/shop/ShopPicture.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

ShoesDetailView* ShoesDetailView::create(const ShoesVO& vo, Action buyByCoins, Action buyByGems) {
    ShoesDetailView* view =
        open<ShoesDetailView>(kTemplate, std::move(buyByCoins), std::move(buyByGems));
    // Copied after opening, and start draws from this copy, so the popup doesn't depend on the
    // caller's record staying alive.
    if (view) view->item = vo;
    return view;
}

void ShoesDetailView::start() {
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "Panel/title/icon"))
        icon->setSource(ShopPicture::of(item));
    UiPath::setText(gameObject(), "Panel/title/nameTxt", item.name());
    UiPath::setText(gameObject(), "Panel/desc/Text", item.desc());
    // The text describes the offer, not what is left of an owned pair.
    UiPath::setText(gameObject(), "Panel/status/Text", ItemLifeText::offer(item));
    UiPath::show(gameObject(), "Panel/title/mask", ShopPurchase::inUse(item.id));
    showButtons(item);
}

}  // namespace brv
