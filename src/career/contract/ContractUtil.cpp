/*
 * Selects clubs in two passes: the first walks the career's leagues, gathers the clubs of suitable
 * leagues and notes each club's league in dic; the second filters them by player level, difficulty
 * and pending offers. dic is shared static state that getEnableTeams() empties and refills, so a
 * league read from it belongs to the latest call.
 */
#include "career/contract/ContractUtil.hpp"

#include "career/player/ExpUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {
// Registers a reset for dic, which as a static member would otherwise keep its entries from one
// career to the next.
const bool kRegistered = GlobalState::add("ContractUtil", [] { ContractUtil::dic.clear(); });
}  // namespace

int ContractUtil::difficultyOf(std::string_view leagueIndex) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    return league ? league->difficulty : 0;
}

bool ContractUtil::isEnableLeague(std::string_view leagueIndex, bool allowLowerLeague) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    int d = difficultyOf(leagueIndex);
    int m = difficultyOf(career->myLeagueIndex);
    // With the player's league at difficulty 3, leagues of 3 and 4 pass and 5 fails; 2 passes only
    // with allowLowerLeague.
    return d - m < 2 && (allowLowerLeague || d >= m);
}

bool ContractUtil::isTeamEnable(int teamID) {
    const auto& career = CookieForLeague::currentLeagueData();
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamID);
    if (!career || !team) return false;
    if (teamID == career->myTeam) return false;
    return ExpUtil::currentLevel() >= team->needPlayerLevel();
}

// Reads the career without a null check, so callers must have made one, as getEnableTeams() does.
bool ContractUtil::hasPendingOffer(int teamID) {
    for (const auto& offer : CookieForLeague::currentLeagueData()->pendingContracts)
        if (offer && offer->team == teamID) return true;
    return false;
}

TeamsConfigProxy::TeamList ContractUtil::getEnableTeams() {
    dic.clear();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return {};
    const int m = difficultyOf(career->myLeagueIndex);
    const int maxDifficulty = LeagueConfProxy::instance().maxDifficulty();
    TeamsConfigProxy::TeamList candidates;
    for (const auto& [index, teams] : career->teamsStatus) {
        if (!isEnableLeague(index, false)) continue;
        for (const auto& record : teams) {
            auto team = record ? TeamsConfigProxy::instance().getTeamVOByID(record->id) : nullptr;
            if (!team) continue;
            dic[record->id] = index;
            candidates.push_back(team);
        }
    }
    TeamsConfigProxy::TeamList kept;
    int counted = 0;
    for (const auto& team : candidates) {
        if (!isTeamEnable(team->id)) continue;
        const int d = difficultyOf(dic[team->id]);
        if (d < m || d > m + 1) continue;
        // The count rises even when the club is then dropped. For m = 2, clubs of difficulty 2, 2,
        // 3, 3 take counts 0 to 3, and the first and the last are kept.
        const bool even = counted++ % 2 == 0;
        if (even ? d != m : (m < maxDifficulty && d != m + 1)) continue;
        // Tested after counting, so a club that already has an offer still takes its turn and the
        // clubs behind it keep their parity.
        if (hasPendingOffer(team->id)) continue;
        kept.push_back(team);
    }
    return kept;
}

}  // namespace brv
