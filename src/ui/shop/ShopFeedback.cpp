/*
 * Turns a purchase result into sound, signals and redrawn rows, or into an offer of more money.
 */
#include "ui/shop/ShopFeedback.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {

bool ShopFeedback::after(PayResult result, Currency currency) {
    // A shortage opens the alert and still returns false below, as nothing was paid.
    if (result == PayResult::Short) offerMoney(currency);
    if (result != PayResult::Paid) return false;
    UiSound::play("pruchaseSuccess");
    // The top bar shows the new balance at once rather than at its next poll.
    LeagueSession::instance().onCoinChange.emit();
    LeagueSession::instance().onGemChange.emit();
    if (ItemView* shop = ItemView::instance()) shop->onStatusChange();
    return true;
}

void ShopFeedback::offerMoney(Currency currency) {
    bool gems = currency == Currency::Gems;
    Alert::create(
        LM::getText(gems ? "noGemAlert" : "noCoinAlert"),
        [gems] { ShowBuyCoinViewCommand().excute(false, gems); }, [] {}, true);
}

}  // namespace brv
