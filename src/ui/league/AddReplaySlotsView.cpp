/*
 * Shows four offers of extra replay slots and carries out the purchase. Each button leads to buy,
 * which checks the cap, pays through PurchaseUtil, signals the change on LeagueSession and
 * redraws; a short balance goes to offerShop instead. The saved count and the maximum are read
 * again at each refresh, so the popup keeps no copy of them that could go stale.
 */
#include "ui/league/AddReplaySlotsView.hpp"

#include <string>

#include "career/session/LeagueSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "ui/league/TopMainView.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/ScreenTemplate.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"
#include "ui/widgets/overlay/BackWhenClickESC.hpp"

namespace brv {

namespace {
void setText(const GameObject& root, const std::string& path, const std::string& text) {
    if (auto* label = UiPath::get<UiText>(root, path)) label->setText(text);
}

// Slot 0 is used when no career is loaded, which lets refresh draw a count even then.
int slotOf() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->saveSlotID : 0;
}
}  // namespace

AddReplaySlotsView* AddReplaySlotsView::create() {
    return ScreenTemplate::open<AddReplaySlotsView>(kTemplate, PanelEntrance::None);
}

void AddReplaySlotsView::awake() {
    bindButton(*this, "Panel/r0/Button", &AddReplaySlotsView::add5);
    bindButton(*this, "Panel/r1/Button", &AddReplaySlotsView::add10);
    bindButton(*this, "Panel/r2/Button", &AddReplaySlotsView::add20);
    bindButton(*this, "Panel/r3/Button", &AddReplaySlotsView::add100);
    bindButton(*this, "Panel/closeBtn", &AddReplaySlotsView::close);
    gameObject().addComponent<BackWhenClickESC>()->callBack = [this] { close(); };
}

void AddReplaySlotsView::refresh() {
    const GameObject& root = gameObject();
    const auto& career = CookieForLeague::currentLeagueData();
    const int most = career ? career->maxReplays : CookieForReplay::kDefaultMaxReplays;
    const size_t saved = CookieForReplay::getReplayList(slotOf()).size();
    setText(
        root, "Panel/top",
        LM::getText("replays") + "(" + std::to_string(saved) + "/" + std::to_string(most) + ")");
    // Index i ties an amount, a price and row i together: row 2 offers 20 slots for coins_20,
    // 18000 by default. The add methods repeat the same pairs, so an offer has to be changed in
    // both places or the label and the charge drift apart.
    const int slots[] = {5, 10, 20, 100};
    const int prices[] = {coins_5, coins_10, coins_20, gems_100};
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Panel/r" + std::to_string(i) + "/";
        setText(root, row + "Text", LM::getText("replaySlot_", std::to_string(slots[i])));
        setText(root, row + "Button/Image/Text", std::to_string(prices[i]));
    }
}

void AddReplaySlotsView::buy(int slots, Currency currency, int price) {
    // A shared_ptr copy that the payment callback captures too, so the slots go to the career that
    // was current at the tap, and that object stays alive until the callback is done with it.
    const std::shared_ptr<LeagueStatusVO> career = CookieForLeague::currentLeagueData();
    if (!career) return;
    // Checked before paying, so a refused offer costs nothing. Landing exactly on the cap is
    // allowed: from 150 slots the offer of 100 reaches 250 and passes, from 160 it is refused
    // while the offer of 20 still goes through.
    if (career->maxReplays + slots > MAX_VALUE) {
        Alert::create(LM::getText("replayReachMax", std::to_string(MAX_VALUE)), nullptr, nullptr,
                      false);
        return;
    }
    const PayResult paid =
        PurchaseUtil::pay(currency, price, [career, slots] { career->maxReplays += slots; });
    if (paid == PayResult::Short) {
        offerShop(currency);
        return;
    }
    if (paid != PayResult::Paid) return;  // a save still runs: this tap pays nothing
    LeagueSession& session = LeagueSession::instance();
    // Just the balance that was spent is signalled; the slot change below is signalled for either
    // currency.
    if (currency == Currency::Coins)
        session.onCoinChange.emit();
    else
        session.onGemChange.emit();
    session.onReplaySlotChange.emit();
    UiSound::play("pruchaseSuccess");
    refresh();
}

void AddReplaySlotsView::offerShop(Currency currency) {
    const bool gems = currency == Currency::Gems;
    // The popup may be gone by the time the alert is answered. The shop opens all the same, and
    // the handle merely decides whether there is still a popup to destroy.
    Handle<AddReplaySlotsView> self(this);
    Alert::create(
        LM::getText(gems ? "noGemAlert" : "noCoinAlert"),
        [self, gems] {
            ShowBuyCoinViewCommand().excute(true, gems);
            // The shop is paid from the bar's balances, which the replay list had put away.
            if (TopMainView* bar = TopMainView::instance()) {
                if (bar->hidden()) bar->Show();
            } else {
                TopMainView::create();
            }
            if (self) self->engine().destroy(&self->gameObject());
        },
        nullptr, true);
}

void AddReplaySlotsView::close() {
    UiSound::click();
    engine().destroy(&gameObject());
}

}  // namespace brv
