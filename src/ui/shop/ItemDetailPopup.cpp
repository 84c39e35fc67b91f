/*
 * Carries the opening, buying and closing that the item popups have in common. openTemplate()
 * refuses while g_open is filled; awake() fills it and onDestroy() empties it, so a popup still
 * zooming out keeps a new one from opening. Buying and leaving both end in close(), whose _closing
 * flag makes later taps do nothing.
 */
#include "ui/shop/ItemDetailPopup.hpp"

#include "data/tables/items/ItemVO.hpp"
#include "economy/shop/ShopPurchase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/shop/PriceTag.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/InstanceSlot.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UIZoomEffect.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

namespace {
InstanceSlot<ItemDetailPopup> g_open("ItemDetailPopup");
}

ItemDetailPopup* ItemDetailPopup::instance() { return g_open.get(); }

GameObject* ItemDetailPopup::openTemplate(const char* templatePath) {
    if (instance()) return nullptr;
    GameObject* root = ScreenTemplate::instantiate(templatePath, PanelEntrance::Zoom);
    if (!root) return nullptr;
    return root;
}

void ItemDetailPopup::awake() {
    g_open.set(this);
    bindButton(*this, kBuyPath, [this] { onClickBuy(); });
    for (const char* path : {kClosePath, kCornerClosePath})
        bindButton(*this, path, [this] { onClose(); });
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { onClose(); };
}

void ItemDetailPopup::onDestroy() {
    g_open.clearIf(this);
    // Releases what the purchase actions captured from the row.
    buyByCoins = nullptr;
    buyByGems = nullptr;
}

void ItemDetailPopup::showButtons(const ItemVO& item) {
    // Two conditions must hold: no running copy is owned, and the item has a currency to pay in.
    // An item without a price therefore gets the close button even when it is not owned.
    bool forSale = !ShopPurchase::ownsRunning(item.id) &&
                   ShopPurchase::currencyOf(item.coins, item.gems).has_value();
    UiPath::show(gameObject(), kBuyPath, forSale);
    UiPath::show(gameObject(), kClosePath, !forSale);
    if (GameObject* buy = UiPath::find(gameObject(), kBuyPath); buy && forSale)
        PriceTag::show(*buy, item.coins, item.gems);
}

void ItemDetailPopup::onClickBuy() {
    // Keeps a second tap during the zoom out from buying twice.
    if (_closing) return;
    if (const ItemVO* item = shownItem()) {
        // Coins win when both prices are set: 500 coins and 5 gems run buyByCoins. With neither,
        // the action stays empty and the popup just closes.
        Action buy = item->coins > 0 ? buyByCoins : item->gems > 0 ? buyByGems : Action{};
        if (buy) buy();
    }
    UiSound::click();
    close();
}

void ItemDetailPopup::onClose() {
    if (_closing) return;
    UiSound::click();
    close();
}

void ItemDetailPopup::close() {
    _closing = true;
    // A template without a zoom effect has nothing to play, so its object is destroyed directly.
    if (auto* zoom = gameObject().getComponentInChildren<UIZoomEffect>())
        zoom->hide(true);
    else
        engine().destroy(&gameObject());
}

}  // namespace brv
