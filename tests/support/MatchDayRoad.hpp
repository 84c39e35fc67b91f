#pragma once
// The screens between the end of the player's match and the career hub, pressed on as a player
// in a hurry would: OK on the rewards once it is enabled, continue on the round's results and
// the short standings. Call it while waiting for the hub.

#include "engine/ui/UiWidgets.hpp"
#include "ui/league/AllMatchResultView.hpp"
#include "ui/league/MyMatchResultView.hpp"
#include "ui/league/SimpleLeaderboardView.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv::test {

inline void pressOnToTheHub() {
    if (MyMatchResultView* rewards = MyMatchResultView::instance()) {
        auto* ok = UiPath::get<UiButton>(rewards->gameObject(), "Panel/bottom/closeBtn");
        if (ok && ok->interactable()) rewards->onOk();
    }
    if (AllMatchResultView* results = AllMatchResultView::instance()) results->close();
    if (SimpleLeaderboardView* standings = SimpleLeaderboardView::instance()) standings->close();
}

}  // namespace brv::test
