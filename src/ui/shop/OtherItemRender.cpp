/*
 * Draws one row of the other-items tab and handles its buy, equip and describe taps. refreshView
 * sets the picture and name, then refreshStatus picks the buttons and badge by the kind of item
 * and refreshPrice fills the price. Ownership is read from the career or the cookie at each redraw
 * and not kept in the row, so a purchase, an expiry or a choice made elsewhere shows up on the
 * next refreshStatus. The one state held here is the countdown routine, which every refreshStatus
 * stops first.
 */
#include "ui/shop/OtherItemRender.hpp"

#include <algorithm>
#include <cmath>

#include "base/log/Log.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/OtherItemVO.hpp"
#include "data/text/LM.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "economy/clock/ServerClock.hpp"
#include "economy/shop/OtherItemGoods.hpp"
#include "economy/shop/ShopPurchase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/league/ConnectInternetView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/PriceTag.hpp"
#include "ui/shop/ShopFeedback.hpp"
#include "ui/shop/ShopPicture.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/CaptionAlert.hpp"

namespace brv {
namespace {

constexpr const char* kBuy = "Panel/buyBtn";
constexpr const char* kBought = "Panel/boughtBtn";
constexpr const char* kEquip = "Panel/equipBtn";

// The parameters are taken by value, because the coroutine outlives the call that started it. It
// ticks before the first wait, so the text is right at once, and ends when the row is gone or tick
// returns false.
Routine everySecond(Handle<OtherItemRender> row, std::function<bool()> tick) {
    while (row && tick()) co_await seconds(OtherItemRender::kCountdownStep);
}

}  // namespace

// Null until the list has given the row its data; the other methods treat that as nothing to draw
// or do.
const OtherItemVO* OtherItemRender::item() const {
    const OtherItemVO* const* held = dataAs<const OtherItemVO*>();
    return held ? *held : nullptr;
}

void OtherItemRender::awake() {
    ARender::awake();
    bindButton(*this, kBuy, [this] { onClickBuy(); });
    bindButton(*this, kEquip, [this] { onToggleUsing(); });
}

void OtherItemRender::start() {
    LeagueSession& session = LeagueSession::instance();
    session.onBuyPack.connect(this, [this] { refreshView(); });
    session.onItemExpire.connect(this, [this] { refreshView(); });
}

void OtherItemRender::refreshView() {
    ARender::refreshView();
    const OtherItemVO* vo = item();
    if (!vo) return;
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "Panel/icon"))
        icon->setSource(ShopPicture::of(*vo));
    UiPath::setText(gameObject(), "Panel/nameTxt", vo->name());
    // Only showCelebration turns the equip button on, so it starts hidden for every other kind of
    // item.
    UiPath::show(gameObject(), kEquip, false);
    refreshStatus();
    refreshPrice();
}

// Needs a row with data, as item() is used unchecked; refreshStatus makes sure of it. Owned shows
// the mask and badge, unowned with a price the buy button, and unowned without a price the store
// text.
void OtherItemRender::showOwned(bool owned) {
    UiPath::show(gameObject(), "Panel/mask", owned);
    UiPath::show(gameObject(), kBought, owned);
    // Goods with no coin or gem price come only from the store: no button pretends to sell them.
    bool forSale = ShopPurchase::currencyOf(item()->coins, item()->gems).has_value();
    UiPath::show(gameObject(), kBuy, !owned && forSale);
    UiPath::show(gameObject(), "Panel/storeTxt", !owned && !forSale);
}

void OtherItemRender::refreshStatus() {
    const OtherItemVO* vo = item();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!vo || !career) return;
    // Without this, each redraw would add another routine writing to the same badge.
    if (_countdown) stopRoutine(_countdown);
    _countdown = 0;
    // The plain text goes in first; for unlimited energy the countdown then replaces it with the
    // time left.
    UiPath::setText(gameObject(), std::string(kBought) + "/Text", LM::getText("bought"));
    UiPath::setText(gameObject(), "Panel/storeTxt", LM::getText("storeOnly"));
    if (vo->noAds) showOwned(Cookie::noAds());
    if (vo->noEnergyLimit) {
        showOwned(career->haveNoLimitEnergyItem);
        // Started even when the item is not owned: the first tick then writes the plain text and
        // ends the routine.
        startUnlimitedCountdown();
    }
    if (vo->energyRecoverFast) showOwned(career->energyRecoverFast);
    if (vo->cele1) showCelebration();
}

std::string OtherItemRender::unlimitedLeft() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    if (!career->haveNoLimitEnergyItem) return LM::getText("bought");
    // With a start at 1000 and the clock at 83799.5, left is 1000 + 86400 - 83799.5 = 3600.5,
    // shown as 3600 seconds. The lower bound of 0 covers a day that has run out while the career
    // flag is still set.
    double left = career->noLimitEnergyStartTime + kUnlimitedSeconds - GMTTimer::nowLocalSeconds();
    return TimeUtil::GetTimeString(static_cast<int64_t>(std::max(0.0, std::floor(left))));
}

void OtherItemRender::startUnlimitedCountdown() {
    Handle<OtherItemRender> self(this);
    _countdown = startRoutine(everySecond(self, [self] {
        const auto& career = CookieForLeague::currentLeagueData();
        if (!self || !career) return false;
        UiPath::setText(self->gameObject(), std::string(kBought) + "/Text", unlimitedLeft());
        // The text is written before this test, so the tick that finds the day over still changes
        // the badge to "bought" before the routine stops.
        return career->haveNoLimitEnergyItem;
    }));
}

// Celebrations skip showOwned, because an owned one needs a working equip button where the others
// get a badge. The mask here means chosen, not owned. refreshStatus has already checked the item
// and the career.
void OtherItemRender::showCelebration() {
    const OtherItemVO* vo = item();
    const auto& career = CookieForLeague::currentLeagueData();
    UiPath::show(gameObject(), kBought, false);
    UiPath::show(gameObject(), "Panel/mask", false);
    UiPath::show(gameObject(), "Panel/storeTxt", false);
    bool owned = OtherItemGoods::ownsCelebration(vo->id);
    UiPath::show(gameObject(), kBuy, !owned);
    UiPath::show(gameObject(), kEquip, owned);
    if (!owned) return;
    bool chosen = career->celeAni == vo->id;
    UiPath::setText(gameObject(), std::string(kEquip) + "/Text",
                    LM::getText(chosen ? "unequip" : "equip"));
    UiPath::show(gameObject(), "Panel/mask", chosen);
}

void OtherItemRender::refreshPrice() {
    const OtherItemVO* vo = item();
    if (GameObject* buy = UiPath::find(gameObject(), kBuy); buy && vo)
        PriceTag::show(*buy, vo->coins, vo->gems);
}

void OtherItemRender::onClickBuy() {
    const OtherItemVO* vo = item();
    if (!vo) return;
    UiSound::click();
    const ServerClock* server = ServerClock::current();
    if (vo->noEnergyLimit && !(server && server->isReady())) {
        // Its day is cross-checked on the server clock: the gate lets the player synchronise it.
        ConnectInternetView::create(nullptr);
        return;
    }
    // Goods with neither price give no currency, and the tap then buys nothing.
    std::optional<Currency> currency = ShopPurchase::currencyOf(vo->coins, vo->gems);
    if (currency) ShopFeedback::after(ShopPurchase::buyOtherItem(*vo), *currency);
}

// celeAni holds a single id, with 0 for none, so choosing one celebration drops the former without
// a further step. With 3 chosen, a tap on 5 stores 5, and a second tap on 5 stores 0.
void OtherItemRender::onToggleUsing() {
    const OtherItemVO* vo = item();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!vo || !career) return;
    if (!OtherItemGoods::ownsCelebration(vo->id)) {
        log::warn("no such item bought! {}", vo->id);
        return;
    }
    if (!vo->cele1) return;
    if (career->celeAni == vo->id) {
        career->celeAni = 0;
        UiSound::play("equip", 0.0f, kPutAsideVolume);
    } else {
        career->celeAni = vo->id;
        UiSound::play("equip");
    }
    // The row of the former choice has to lose its mark too, so the shop redraws them all; without
    // a shop only this row can be redrawn.
    if (ItemView* shop = ItemView::instance())
        shop->onStatusChange();
    else
        refreshStatus();
}

void OtherItemRender::onClickRender() {
    const OtherItemVO* vo = item();
    if (!vo || Alert::instance()) return;  // the second tap of a double tap
    UiSound::click();
    CaptionAlert::create(vo->name(), vo->desc(), {}, {}, false);
}

}  // namespace brv
