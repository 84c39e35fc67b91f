/*
 * Puts two gates before showing the leaderboard or posting to it: the platform must have game
 * services, and the player must be signed in. A request stopped at the second gate is dropped,
 * since the prompt is not told what was wanted.
 */
#include "ui/academy/CoinKickLeaderboard.hpp"

#include "base/log/Log.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "engine/core/Component.hpp"
#include "ui/league/ConnectGPlayWait.hpp"
#include "ui/league/SubmitScoreView.hpp"

namespace brv {

GPlayService* CoinKickLeaderboard::services() {
    GPlayService* s = GPlayService::instance();
    if (!s) log::warn("Google play service is not exists");
    return s;
}

GPlayService* CoinKickLeaderboard::signedIn(Component& screen, ConnectGPlayWait& wait) {
    GPlayService* s = services();
    if (!s) return nullptr;
    if (s->isReady()) return s;
    wait.ask(*s, screen);
    return nullptr;
}

void CoinKickLeaderboard::show(Component& screen, ConnectGPlayWait& wait) {
    if (GPlayService* s = signedIn(screen, wait))
        s->ShowLeaderBoard(GPlayService::LEADERBOARD_ID_FOR_COIN_KICK());
}

bool CoinKickLeaderboard::upload(Component& screen, ConnectGPlayWait& wait, int goals,
                                 std::function<void(bool)> answered) {
    GPlayService* s = signedIn(screen, wait);
    if (!s) return false;
    // The callback captures neither screen nor wait, so an answer that comes after the screen has
    // closed touches neither of them.
    s->SubmitScore(GPlayService::LEADERBOARD_ID_FOR_COIN_KICK(), goals,
                   [answered = std::move(answered)](bool success) {
                       SubmitScoreView::scoreToast(success);
                       if (answered) answered(success);
                   });
    // True means the goals were handed over, not that they were accepted.
    return true;
}

}  // namespace brv
