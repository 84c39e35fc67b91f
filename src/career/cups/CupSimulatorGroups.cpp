// Groups of the group stage and their tables.
#include <algorithm>
#include <tuple>

#include "career/cups/CupSimulator.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {

// Returns -1 rather than 0 for a missing team, because 0 is a real group, "A".
int CupSimulator::getTeamGroup(int team, const CupStatusVO& statusVO) {
    const std::vector<KnokoutTeam>* list = groupList(statusVO);
    if (!list) return -1;
    for (const KnokoutTeam& entry : *list)
        if (entry.team == team) return entry.group;
    return -1;
}

std::string CupSimulator::getTeamGroupName(int team, const CupStatusVO& statusVO) {
    const int group = getTeamGroup(team, statusVO);
    // Covers both ends: -1 from getTeamGroup, and an index past the eight letters. Index 0 gives
    // "A" and 7 gives "H".
    if (group < 0 || group >= static_cast<int>(teamGroupNames.size())) return {};
    return teamGroupNames[group];
}

// The order comes from teamsStatus, not from the group list. Pass an index from 0 up: -1 would
// match the entrants that have no group.
CupSimulator::TeamList CupSimulator::getTeamsOfGroup(int group, const CupStatusVO& statusVO) {
    TeamList list;
    for (const auto& t : statusVO.teamsStatus)
        if (t && getTeamGroup(t->id, statusVO) == group) list.push_back(t);
    return list;
}

std::shared_ptr<TeamStatusVO> CupSimulator::getGroupStageTeamStatusVO(int team,
                                                                      const CupStatusVO& statusVO) {
    // Builds a separate line and leaves the live record alone, so callers may sort or alter the
    // result without touching the cup.
    std::shared_ptr<TeamStatusVO> record = teamStatus(team, statusVO);
    const CupVO* info = statusVO.info();
    if (!record || !info) return nullptr;
    auto line = std::make_shared<TeamStatusVO>();
    line->id = team;
    line->cupID = statusVO.cupID;
    // These counters are copied whole; unlike the goals and results below, they are not narrowed
    // to group rounds.
    line->aiPlayerGoals = record->aiPlayerGoals;
    line->aiPlayerAssits = record->aiPlayerAssits;
    // Example: group results 2-1, 0-0 and 1-3 give 3 goals for, 4 against, one win, one draw, one
    // defeat and 3 rounds played. Skipping with continue means the records need not be in round
    // order.
    for (const SimpleRoundRecords& rec : record->simpleRoundRecords) {
        if (rec.round > info->totalRoundsInGroupStage()) continue;  // knockout matches
        line->simpleRoundRecords.push_back(rec);
        line->goals += rec.myTeamGoals;
        line->beGoals += rec.opponentGoals;
        if (rec.myTeamGoals > rec.opponentGoals) ++line->win;
        if (rec.myTeamGoals < rec.opponentGoals) ++line->lose;
        if (rec.myTeamGoals == rec.opponentGoals) ++line->draw;
        ++line->playedRound;
    }
    return line;
}

CupSimulator::TeamList CupSimulator::getGroupStageTeams(int group, const CupStatusVO& statusVO,
                                                        bool sort) {
    // Null lines are dropped here because the sort below dereferences its entries.
    TeamList lines;
    for (const auto& t : getTeamsOfGroup(group, statusVO))
        if (auto line = getGroupStageTeamStatusVO(t->id, statusVO)) lines.push_back(line);
    if (sort) sortTeamsInGroupStage(lines, statusVO);
    return lines;
}

// Works in place and expects no null entries in the list.
void CupSimulator::sortTeamsInGroupStage(TeamList& list, const CupStatusVO& statusVO) {
    const int mySide = getMyTeamByCup(statusVO);
    auto rank = [mySide](const TeamStatusVO& t) {
        // Tuples compare from left to right, so a later value counts only when the earlier ones
        // are equal: 6 points, +3 and 5 goals beats 6 points, +3 and 4 goals. As true is greater
        // than false, the player's side comes first among full equals.
        return std::tuple(t.points(), t.goals - t.beGoals, t.goals, t.id == mySide);
    };
    // The sort has to be stable, as this is what keeps fully equal teams in the order they came
    // in.
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return rank(*a) > rank(*b); });
}

int CupSimulator::getTeamOrderInGroupStage(int team, const CupStatusVO& statusVO) {
    const int group = getTeamGroup(team, statusVO);
    // The check on the group comes first, so a team outside the group list never has a table built
    // for it.
    if (group < 0 || !teamStatus(team, statusVO)) return 0;
    // The table is built afresh from the round records on each call, so the place follows the
    // latest recorded result.
    TeamList table = getGroupStageTeams(group, statusVO, true);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i]->id == team) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace brv
