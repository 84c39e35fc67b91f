#include "ui/shop/ShowBuyCoinViewCommand.hpp"

#include "career/session/LeagueSession.hpp"
#include "ui/shop/ItemView.hpp"

namespace brv {

bool ShowBuyCoinViewCommand::excute(bool backToReplayView, bool gemFirst) {
    if (LeagueSession::instance().isSlideUI()) return false;
    // TODO: the shop remembers backToReplayView and, during a match, offers only this tab,
    // once it exists.
    (void)backToReplayView;
    return ItemView::create(kCoinsAndGemsTab, gemFirst, true) != nullptr;
}

}  // namespace brv
