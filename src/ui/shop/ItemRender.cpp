/*
 * Draws a shop row for one item and handles its buying, its wearing and its detail popup.
 * refreshView() sets the picture and name, then refreshStatus() picks one of three states: in use,
 * owned but not worn, or on sale. A time-limited item that is owned also gets a routine that
 * rewrites its status text until the next refresh stops it. Taps on the buttons change the
 * purchase or the career's worn items, and the row is then redrawn from that state.
 */
#include "ui/shop/ItemRender.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/items/BoostVO.hpp"
#include "data/tables/items/ShoesVO.hpp"
#include "data/text/LM.hpp"
#include "economy/shop/ShopPurchase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/shop/BoostDetailView.hpp"
#include "ui/shop/ItemLifeText.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/PriceTag.hpp"
#include "ui/shop/ShoesDetailView.hpp"
#include "ui/shop/ShopFeedback.hpp"
#include "ui/shop/ShopPicture.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"

namespace brv {
namespace {

constexpr const char* kBuy = "Panel/buyBtn";
constexpr const char* kToggle = "Panel/toggleBtn";

// Takes its arguments by value because a coroutine runs on after the call that started it. The
// shared pointer keeps the record alive between steps; item is a bare pointer and has to outlive
// the routine.
Routine countdown(Handle<ItemRender> row, std::shared_ptr<BoughtItemVO> record, const ItemVO* item,
                  std::function<void(const std::string&)> draw) {
    // Draws before the first wait, so the text is there at once, and tests the handle again after
    // each wait, so the loop ends once the row is gone.
    while (row) {
        draw(ItemLifeText::left(*record, *item));
        co_await seconds(ItemRender::kCountdownStep);
    }
}

}  // namespace

const ItemVO* ItemRender::item() const {
    const ItemVO* const* held = dataAs<const ItemVO*>();
    return held ? *held : nullptr;
}

void ItemRender::awake() {
    ARender::awake();
    bindButton(*this, kBuy, [this] { onClickBuy(); });
    bindButton(*this, kToggle, [this] { onToggleUsing(); });
}

void ItemRender::start() {
    LeagueSession::instance().onBuyPack.connect(this, [this] { refreshView(); });
}

void ItemRender::refreshView() {
    ARender::refreshView();
    const ItemVO* vo = item();
    if (!vo) return;
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "Panel/icon"))
        icon->setSource(ShopPicture::of(*vo));
    if (auto* name = UiPath::get<UiText>(gameObject(), "Panel/nameTxt")) name->setText(vo->name());
    refreshStatus();
    refreshPrice();
}

void ItemRender::setStatus(const std::string& text) {
    if (auto* status = UiPath::get<UiText>(gameObject(), "Panel/statusTxt")) status->setText(text);
}

void ItemRender::stopCountdown() {
    if (_countdown) stopRoutine(_countdown);
    // Zero stands for "no countdown", which makes a second stop harmless.
    _countdown = 0;
}

// Expects a row with an item and any earlier countdown already stopped, since _countdown is
// overwritten here; refreshStatus() sees to both.
void ItemRender::showLeft(const std::shared_ptr<BoughtItemVO>& record) {
    const ItemVO* vo = item();
    if (!ItemLifeText::ticks(*vo)) {
        setStatus(ItemLifeText::left(*record, *vo));
        return;
    }
    Handle<ItemRender> self(this);
    _countdown = startRoutine(countdown(self, record, vo, [self](const std::string& text) {
        if (self) self->setStatus(text);
    }));
}

void ItemRender::refreshStatus() {
    const ItemVO* vo = item();
    if (!vo) return;
    // Both buttons go off first, so each case below only has to show the one it needs.
    UiPath::show(gameObject(), kBuy, false);
    UiPath::show(gameObject(), kToggle, false);
    // Has to come before showLeft(); otherwise the old routine would go on writing to the same
    // status text beside the new one.
    stopCountdown();
    auto record = ShopPurchase::owned(vo->id);
    auto* toggle = UiPath::get<UiButton>(gameObject(), kToggle);
    auto* toggleText = UiPath::get<UiText>(gameObject(), std::string(kToggle) + "/Text");
    // Being in use is tested before expiry, so a worn item keeps its "what is left" text even at
    // zero.
    if (record && ShopPurchase::inUse(vo->id)) {
        showLeft(record);
        if (toggleText) toggleText->setText(LM::getText("unequip"));
        // Only a round-limited item comes off: one limited by time runs out whatever is done.
        UiPath::show(gameObject(), kToggle, ItemLifeText::roundLimited(*vo));
        UiPath::show(gameObject(), "Panel/mask", true);
        return;
    }
    if (record && !record->expired()) {
        showLeft(record);
        if (toggleText) toggleText->setText(LM::getText("equip"));
        // Shown whatever the limit: an item limited by time can be put on here, but once worn it
        // has no button to take it off.
        UiPath::show(gameObject(), kToggle, true);
    } else {
        // Not owned, or owned and run out: on sale again.
        setStatus(ItemLifeText::offer(*vo));
        UiPath::show(gameObject(), kBuy, true);
    }
    UiPath::show(gameObject(), "Panel/mask", false);
    if (toggle) toggle->setInteractable(true);
}

void ItemRender::refreshPrice() {
    const ItemVO* vo = item();
    if (GameObject* buy = UiPath::find(gameObject(), kBuy); buy && vo)
        PriceTag::show(*buy, vo->coins, vo->gems);
}

void ItemRender::onClickBuy() {
    const ItemVO* vo = item();
    if (!vo) return;
    // Without a currency to pay in, nothing is bought and only the click is heard.
    if (std::optional<Currency> currency = ShopPurchase::currencyOf(vo->coins, vo->gems))
        buy(*currency);
    UiSound::click();
}

void ItemRender::buy(Currency currency) {
    const ItemVO* vo = item();
    // The caller names the currency, so the price in it is checked here: for an item at 300 coins
    // and 0 gems, a call for gems stops.
    if (!vo || ShopPurchase::priceIn(currency, vo->coins, vo->gems) <= 0) return;
    ShopFeedback::after(ShopPurchase::buyItem(*vo), currency);
}

void ItemRender::onToggleUsing() {
    const ItemVO* vo = item();
    const auto& career = CookieForLeague::currentLeagueData();
    // Worn items are not changed without a career, nor while a SaveLeagueThread instance exists.
    if (!vo || !career || SaveLeagueThread::instance()) return;
    auto record = ShopPurchase::owned(vo->id);
    if (!record) return;
    if (ShopPurchase::inUse(vo->id)) {
        career->removeUsingItem(vo->id);
        UiSound::play("equip", 0.0f, kTakeOffVolume);
    } else {
        // Leaving here also skips the save mark and the redraw, as nothing has changed.
        if (record->expired()) return;  // run out: it cannot be worn again
        career->addUsingItem(vo->id);
        UiSound::play("equip");
    }
    LeagueSession::instance().setNeedSave(true);
    // An open shop is told and does the updating; without one, the row redraws its own status.
    if (ItemView* shop = ItemView::instance())
        shop->onStatusChange();
    else
        refreshStatus();
}

void ItemRender::onClickRender() {
    const ItemVO* vo = item();
    if (!vo || ItemDetailPopup::instance()) return;  // the second tap of a double tap
    UiSound::click();
    // The popup keeps these actions until it is destroyed, which may be after the row is gone, so
    // they hold a handle and then do nothing.
    Handle<ItemRender> self(this);
    auto byCoins = [self] {
        if (self) self->buyByCoins();
    };
    auto byGems = [self] {
        if (self) self->buyByGems();
    };
    // The record's run-time type picks the popup; an item that is neither shoes nor a boost opens
    // none.
    if (const auto* shoes = dynamic_cast<const ShoesVO*>(vo))
        ShoesDetailView::create(*shoes, byCoins, byGems);
    else if (const auto* boost = dynamic_cast<const BoostVO*>(vo))
        BoostDetailView::create(*boost, byCoins, byGems);
}

}  // namespace brv
