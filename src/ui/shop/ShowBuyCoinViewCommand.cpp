/*
 * Runs two gates before it opens or reuses the shop: blocked() refuses silently, then
 * refusedWithHint() refuses with a warning. Because blocked() is tested first, no hint appears
 * when both hold. ShowBuyExpViewCommand calls the same two tests, so a screen added to either one
 * also changes how the boosts tab opens.
 */
#include "ui/shop/ShowBuyCoinViewCommand.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/text/LM.hpp"
#include "ui/activity/DailyAwardView.hpp"
#include "ui/event/EventMatchResultView.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/AssignSkillView.hpp"
#include "ui/league/ContractListView.hpp"
#include "ui/league/ContractResultView.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/shop/ItemView.hpp"
#include "ui/widgets/overlay/GameHint.hpp"

namespace brv {
bool ShowBuyCoinViewCommand::blocked() {
    if (LeagueSession::hasInstance() && LeagueSession::instance().isSlideUI()) return true;
    return AssignSkillView::instance() || EventMatchResultView::instance();
}

bool ShowBuyCoinViewCommand::refusedWithHint() {
    return MyMatchResultView::instance() || AllMatchResultView::instance() ||
           SimpleLeaderboardView::instance() || DailyAwardView::instance() ||
           ContractListView::instance() || ContractResultView::instance();
}

bool ShowBuyCoinViewCommand::excute(bool backToReplayView, bool gemFirst) {
    if (blocked()) return false;
    if (refusedWithHint()) {
        GameHint::create(LM::getText("addCoinsDisable"), GameHint::kWarning);
        return false;
    }
    ItemView* shop = ItemView::instance();
    if (shop) {
        // Set before the tab switch, so the requested pack order is already in place when the tab
        // changes.
        shop->gemFirst = gemFirst;
        shop->onSwitchTab(kCoinsAndGemsTab);
    } else {
        shop = ItemView::create(kCoinsAndGemsTab, gemFirst, true);
    }
    if (!shop) return false;
    shop->isBackToReplayView = backToReplayView;
    // Applies to a reused shop as well as to a new one.
    if (MatchSimulateView::instance()) shop->setCanOnlyBuyCoinOrGem(true);
    return true;
}

}  // namespace brv
