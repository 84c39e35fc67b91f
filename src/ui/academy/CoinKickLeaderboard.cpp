#include "ui/academy/CoinKickLeaderboard.hpp"

#include "base/log/Log.hpp"
#include "economy/gameservices/GPlayService.hpp"

namespace brv {

GPlayService* CoinKickLeaderboard::services() {
    GPlayService* s = GPlayService::instance();
    if (!s) log::warn("Google play service is not exists");
    return s;
}

void CoinKickLeaderboard::show() {
    if (GPlayService* s = services()) s->Authenticate();
}

}  // namespace brv
