/*
 * Opens or switches the shop to its boosts tab after the same two gates as the coins command.
 */
#include "ui/shop/ShowBuyExpViewCommand.hpp"

#include "data/text/LM.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/shop/ShowBuyCoinViewCommand.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
bool ShowBuyExpViewCommand::excute() {
    if (ShowBuyCoinViewCommand::blocked()) return false;
    // A running match refuses here, whereas the coins command still opens the shop and restricts
    // it to coins and gems.
    if (ShowBuyCoinViewCommand::refusedWithHint() || MatchSimulateView::instance()) {
        GameHint::create(LM::getText("addExpDisable"), GameHint::kWarning);
        return false;
    }
    if (ItemView* shop = ItemView::instance()) {
        shop->onSwitchTab(kBoostsTab);
        return true;
    }
    return ItemView::create(kBoostsTab, false, true) != nullptr;
}

}  // namespace brv
