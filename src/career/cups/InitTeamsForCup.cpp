/*
 * Fills a running cup's entrant list and then deals those entrants into the groups of its first
 * round. Both fill functions look the cup up by id, append new records to its teamsStatus and
 * return the cup. The draw reads that list, so it has to run after a fill. A fill appends without
 * clearing, so the cup has to arrive with an empty list. When the player's national team takes
 * another side's place, replacedNationalTeam carries that side's id from the fill to the draw.
 */
#include "career/cups/InitTeamsForCup.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Random.hpp"

namespace brv {
namespace {

constexpr int kFixedCupYear = 2018;  // the cup of all nations that year has fixed groups
constexpr int kFixedCupTeams = 32;
constexpr int kBonusRange = 10;  // national strength gets a bonus of 0..9

// An unknown team counts as ability 0, so it ranks among the weakest and is not a seed.
float abilityOf(int team) {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    return vo ? vo->ability : 0.0f;
}

// Fixed groups count from 1 in the table; 0 means the team has none, and so does an unknown team.
int group2018Of(int team) {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    return vo ? vo->group2018 : 0;
}

// The zone of the nation with that id; -1 for an unknown nation, which matches no zone.
int zoneOfNation(int nation) {
    const NationVO* vo = NationConfProxy::instance().getNationByID(nation);
    return vo ? vo->zone : -1;
}

int zoneOfTeam(int team) {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    return vo ? zoneOfNation(vo->nationID) : -1;
}

// Compares pointers, not team ids. The record must be in the list, because erasing end() is
// undefined.
void removeRecord(CupSimulator::TeamList& list, const std::shared_ptr<TeamStatusVO>& record) {
    list.erase(std::find(list.begin(), list.end(), record));
}

}  // namespace

// Makes a separate record for the cup, so a club's cup results don't mix with its league record,
// from which only the id is taken.
std::shared_ptr<TeamStatusVO> InitTeamsForCup::freshRecord(int team, int cupID) {
    auto record = std::make_shared<TeamStatusVO>();
    record->id = team;
    record->cupID = cupID;
    WorldSimulator::resetTeamStatusVO(*record);
    return record;
}

bool InitTeamsForCup::is2018WC(const CupStatusVO& cvo) {
    const auto& career = CookieForLeague::currentLeagueData();
    const CupVO* info = cvo.info();
    return career && info && career->year() == kFixedCupYear && info->isWC();
}

bool InitTeamsForCup::isSeedTeam(int teamID) { return abilityOf(teamID) >= kSeedAbility; }

std::shared_ptr<CupStatusVO> InitTeamsForCup::setTeamsForLeague(int cupDex) {
    std::shared_ptr<CupStatusVO> cup = CupSimulator::getCupStatusVO(cupDex);
    const auto& career = CookieForLeague::currentLeagueData();
    const CupVO* info = cup ? cup->info() : nullptr;
    if (!info || !career) return nullptr;
    // In a career's first year there is no final table yet: strength decides.
    const bool firstYear = career->year() == career->startYear;
    // Entrants that may be dropped again if the ranges together yield more clubs than the cup
    // holds.
    CupSimulator::TeamList removable;
    for (const CupTeamInfoVO& range : info->teams) {
        TeamStatusList sorted = firstYear ? StatisticsUtil::getSortedTeamsByAbility(range.leagueDex)
                                          : StatisticsUtil::getSortedTeams(range.leagueDex);
        for (int pos = range.minOrder; pos <= range.maxOrder; ++pos) {
            // Places count from 1, so place 1 is sorted[0]. Places beyond the end of a short
            // league are skipped, which can leave the cup under its size.
            if (pos < 1 || pos > static_cast<int>(sorted.size())) continue;
            auto record = freshRecord(sorted[pos - 1]->id, cupDex);
            cup->teamsStatus.push_back(record);
            // Only a range of a single place, such as 5..5, gives a removable entrant; clubs from
            // a range like 1..4 keep their place, and so does the player's club.
            if (range.minOrder == range.maxOrder && record->id != career->myTeam)
                removable.push_back(record);
        }
    }
    // Drops random removable clubs until the size fits: with 34 entrants, a limit of 32 and 5
    // removable ones, two go. Each pick leaves both lists, so it can't be drawn twice. The loop
    // also ends when nothing removable is left, even if the cup is still too big.
    while (static_cast<int>(cup->teamsStatus.size()) > info->maxTeams && !removable.empty()) {
        const int pick = Random::range(0, static_cast<int>(removable.size()));
        removeRecord(cup->teamsStatus, removable[pick]);
        removable.erase(removable.begin() + pick);
    }
    if (static_cast<int>(cup->teamsStatus.size()) != info->maxTeams) log::error("cup error");
    return cup;
}

std::shared_ptr<CupStatusVO> InitTeamsForCup::setTeamsForNational(int cupID, bool forceMyTeamIn) {
    std::shared_ptr<CupStatusVO> cup = CupSimulator::getCupStatusVO(cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    if (!info) return nullptr;
    const bool fixed = is2018WC(*cup);
    // The fixed cup takes each national team that has a 2018 group, whatever its strength, and is
    // checked against its own size instead of maxTeams.
    if (fixed) {
        for (const auto& team : TeamsConfigProxy::instance().nationalTeamList())
            if (team->group2018 != 0) cup->teamsStatus.push_back(freshRecord(team->id, cupID));
        if (cup->teamsStatus.size() != kFixedCupTeams) log::error("error");
    } else {
        fillNationalByStrength(*cup);
    }
    // Has to follow the fill, since it swaps a team into an existing place; the number of entrants
    // stays the same.
    if (forceMyTeamIn) bringMyNationalTeamIn(*cup);
    if (!fixed && static_cast<int>(cup->teamsStatus.size()) != info->maxTeams)
        log::error("cup error");
    return cup;
}

// The bonus is drawn once per team and kept in the key, because drawing it inside the comparison
// would give the sort an inconsistent order. A team of ability 85 with bonus 9 (94) gets ahead of
// one of 92 with bonus 1 (93).
void InitTeamsForCup::fillNationalByStrength(CupStatusVO& cvo) {
    const CupVO* info = cvo.info();
    struct Candidate {
        int team;
        float key;
    };
    std::vector<Candidate> candidates;
    for (const auto& team : TeamsConfigProxy::instance().nationalTeamList()) {
        // Zone 0 in the cup's table entry opens it to nations of all zones.
        if (info->zone != 0 && zoneOfNation(team->nationID) != info->zone) continue;
        const float bonus = static_cast<float>(Random::range(0, kBonusRange));
        candidates.push_back({team->id, team->ability + bonus});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key > b.key; });
    const size_t count = std::min<size_t>(candidates.size(), info->maxTeams);
    for (size_t i = 0; i < count; ++i)
        cvo.teamsStatus.push_back(freshRecord(candidates[i].team, cvo.cupID));
}

void InitTeamsForCup::bringMyNationalTeamIn(CupStatusVO& cvo) {
    const auto& career = CookieForLeague::currentLeagueData();
    const CupVO* info = cvo.info();
    const int mine = career ? career->myNationalTeam : 0;
    if (mine == 0 || !info || cvo.teamsStatus.empty()) return;
    // The national team has its nation's id.
    if (info->zone != 0 && info->zone != zoneOfNation(mine)) return;
    // A team that qualified by itself must not enter a second time.
    if (CupSimulator::isTeamJoinedCup(mine, cvo)) return;
    const int myZone = zoneOfNation(career->myNation);
    auto& teams = cvo.teamsStatus;
    const bool anyOfMyZone = std::any_of(
        teams.begin(), teams.end(), [&](const auto& t) { return zoneOfTeam(t->id) == myZone; });
    // The weakest of the player's zone (of all entrants when none is) gives up its place.
    int weakest = -1;
    // Compares plain ability, without the bonus of the fill. With <= the last of equal teams goes:
    // for 80, 75, 75 it is index 2.
    for (int i = 0; i < static_cast<int>(teams.size()); ++i) {
        if (anyOfMyZone && zoneOfTeam(teams[i]->id) != myZone) continue;
        if (weakest < 0 || abilityOf(teams[i]->id) <= abilityOf(teams[weakest]->id)) weakest = i;
    }
    // Store the old id before the slot is overwritten; the fixed draw needs it to find the group
    // that became free.
    cvo.replacedNationalTeam = teams[weakest]->id;
    teams[weakest] = freshRecord(mine, cvo.cupID);
}

void InitTeamsForCup::setTeamGroupForGroupStage(CupStatusVO& cvo, bool avoidSeed) {
    const CupVO* info = cvo.info();
    std::vector<KnokoutTeam>* list = CupSimulator::getTeamsInRound(1, cvo);
    if (!info || !list) return;
    const int groups = info->groupNumInGroupStage();
    // A repeated draw replaces the earlier one instead of adding to it.
    list->clear();
    if (is2018WC(cvo)) {
        // A replaced team of group 5 gives index 4. The player's team, if it has no group of its
        // own (0 - 1 = -1), then takes index 4.
        const int replacedGroup = group2018Of(cvo.replacedNationalTeam) - 1;
        for (const auto& t : cvo.teamsStatus) {
            int group = group2018Of(t->id) - 1;
            if (group < 0) group = replacedGroup;
            if (group < 0 || group >= groups) {
                log::error("error: team {} has no group in the fixed draw", t->id);
                group = 0;
            }
            list->push_back({t->id, group, false});
        }
        return;
    }
    // One counter serves both passes. With 8 groups and 10 seeds, the seeds fill 0..7, 0, 1 and
    // the first other team goes to group 2. groups is the divisor, so it must not be 0.
    int dealt = 0;
    auto deal = [&](const std::shared_ptr<TeamStatusVO>& t) {
        list->push_back({t->id, dealt++ % groups, false});
    };
    // Clubs are dealt in list order, so neighbours from one league range land in different groups
    // as long as the range has no more clubs than there are groups.
    if (!avoidSeed) {
        for (const auto& t : cvo.teamsStatus) deal(t);
        return;
    }
    // Seeds first, then the others go on from the group where the seeds stopped.
    for (const auto& t : cvo.teamsStatus)
        if (isSeedTeam(t->id)) deal(t);
    for (const auto& t : cvo.teamsStatus)
        if (!isSeedTeam(t->id)) deal(t);
}

}  // namespace brv
