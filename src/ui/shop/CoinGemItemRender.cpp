/*
 * Draws a shop row for a coin pack or a gem pack and sells the coin packs. The run-time type of
 * the held record decides which it is: coinPack() returns null for anything but a coin pack, and
 * the drawing and the buying both follow from that. refreshView() runs again on each onBuyPack
 * signal. A paid purchase is announced through the session's coin and gem signals.
 */
#include "ui/shop/CoinGemItemRender.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/tables/items/CoinItemVO.hpp"
#include "data/tables/items/GemsItemProxy.hpp"
#include "data/tables/items/MoneyItemVO.hpp"
#include "data/text/LM.hpp"
#include "economy/shop/ShopPurchase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/shop/PriceTag.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
namespace {

constexpr const char* kBuy = "Panel/buyBtn";

// Gem packs are pictured by their place in the table, the bigger the later.
std::string gemPicture(const MoneyItemVO& pack) {
    const auto& packs = GemsItemProxy::instance().itemList();
    // Compares addresses, not contents, so the record must be the table's own element. The first
    // pack gives "shop/gem/1"; one that is not in the list falls through to the plain gem icon.
    for (size_t i = 0; i < packs.size(); ++i)
        if (&packs[i] == &pack) return "shop/gem/" + std::to_string(i + 1);
    return "icons/gem";
}

}  // namespace

const MoneyItemVO* CoinGemItemRender::item() const {
    const MoneyItemVO* const* held = dataAs<const MoneyItemVO*>();
    // Null both when the row holds no such pointer and when the pointer it holds is null.
    return held ? *held : nullptr;
}

const CoinItemVO* CoinGemItemRender::coinPack() const {
    // A cast of null gives null, so a row without data also counts as having no coin pack.
    return dynamic_cast<const CoinItemVO*>(item());
}

void CoinGemItemRender::awake() {
    ARender::awake();
    bindButton(*this, kBuy, [this] { onClickBuy(); });
}

void CoinGemItemRender::start() {
    LeagueSession::instance().onBuyPack.connect(this, [this] { refreshView(); });
}

void CoinGemItemRender::refreshView() {
    ARender::refreshView();
    const MoneyItemVO* pack = item();
    if (!pack) return;
    const CoinItemVO* coins = coinPack();
    // Both icons are set on each refresh, so a row that is given the other kind of pack does not
    // keep the old icon.
    UiPath::show(gameObject(), "Panel/coinIcon", coins != nullptr);
    UiPath::show(gameObject(), "Panel/gemIcon", coins == nullptr);
    std::string picture = coins ? pack->icon() : gemPicture(*pack);
    if (auto* icon = UiPath::get<UiImage>(gameObject(), coins ? "Panel/coinIcon" : "Panel/gemIcon"))
        icon->setSource(picture);
    UiPath::setText(gameObject(), "Panel/nameTxt", pack->name());
    // A gem pack is sold only in the store: the row says so and offers nothing to press.
    UiPath::show(gameObject(), kBuy, coins != nullptr);
    UiPath::show(gameObject(), "Panel/storeTxt", coins == nullptr);
    UiPath::setText(gameObject(), "Panel/storeTxt", LM::getText("storeOnly"));
    // The test of coins also guards the dereference below. The coin price is passed as 0 because a
    // pack is paid for in gems.
    if (GameObject* buy = UiPath::find(gameObject(), kBuy); buy && coins)
        PriceTag::show(*buy, 0, coins->costGems);
}

void CoinGemItemRender::onClickBuy() {
    const CoinItemVO* pack = coinPack();
    // Holds the rule that gem packs are not sold here, even if the call does not come from the
    // hidden button.
    if (!pack) return;
    UiSound::click();
    switch (ShopPurchase::buyCoinPack(*pack)) {
        case PayResult::Paid:
            // Sent after the payment, so listeners read the new balances; gems were spent and
            // coins gained, hence both signals.
            LeagueSession::instance().onCoinChange.emit();
            LeagueSession::instance().onGemChange.emit();
            UiSound::play("pruchaseSuccess");
            Alert::create(LM::getText("buySuccess", {pack->name()}), {}, {}, false);
            break;
        case PayResult::Short:
            GameHint::create(LM::getText("notEnoughGem"), GameHint::kWarning);
            break;
        // Other results change nothing on screen; the player has only heard the click.
        default:
            break;
    }
}

}  // namespace brv
