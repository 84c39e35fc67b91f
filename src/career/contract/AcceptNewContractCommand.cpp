/*
 * Records a signed offer on the current career, saves it, and then checks which achievements the
 * signing earns. The club's star count and the run of history entries at the same club decide
 * these; the "20seasons" counter goes up with each signing.
 */
#include "career/contract/AcceptNewContractCommand.hpp"

#include "base/log/Log.hpp"
#include "career/player/CareerAchievements.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {

void AcceptNewContractCommand::excute(const std::shared_ptr<PendingContractVO>& vo) {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career || !vo) {
        log::error("no career or no offer to sign");
        return;
    }
    career->nextContract = vo;
    CookieForLeague::saveCurrentLeague();
    unlockAchievements(*vo, career->saveSlotID);
    CareerAchievements::increase("20seasons", 1);
}

void AcceptNewContractCommand::unlockAchievements(const PendingContractVO& vo, int slot) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(vo.team);
    if (team && team->star >= kTopClubStars) CareerAchievements::unlock("topclub");
    const auto history = CookieForHistory::getHistory(slot);
    if (!history) return;
    int seasons = 0;
    // Counts back from the last history entry and stops at the first other club. Entries A, B, B
    // and a signing for B give 2, which unlocks "loyalty"; four in a row unlock both.
    for (auto it = history->rbegin(); it != history->rend() && it->team == vo.team; ++it) {
        ++seasons;
        if (seasons == kLoyalSeasons) CareerAchievements::unlock("loyalty");
        if (seasons == kLocalHeroSeasons) {
            CareerAchievements::unlock("localhero");
            return;
        }
    }
}

}  // namespace brv
