/*
 * Works out who meets whom in a cup round from the cup's current lists. getEncounterList() splits
 * on the round number: group rounds apply a fixed table to each group's four teams, and later
 * rounds pair knockout entries that share a key. The lookups for a team, an opponent or the next
 * cup go through that list, so they agree with it. Nothing is cached, so results change as soon as
 * the cup's lists do.
 */
#include "career/cups/CupEncounterUtil.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "career/cups/CupSimulator.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {
namespace {

// Positions t0..t3 of the group, home first, for group rounds 1..6; every pair meets once in
// rounds 1..3, and rounds 4..6 are 1..3 with home and away exchanged.
using GroupMatch = std::pair<int, int>;
// The row is the group round minus 1, and the numbers index the list that getTeamsOfGroup()
// returns. That list must keep its order through all six rounds, or some pairs would meet too
// often and others not at all.
constexpr std::array<std::array<GroupMatch, 2>, 6> kGroupSchedule = {{
    {{{0, 3}, {1, 2}}},
    {{{1, 0}, {3, 2}}},
    {{{2, 0}, {3, 1}}},
    {{{3, 0}, {2, 1}}},
    {{{0, 1}, {2, 3}}},
    {{{0, 2}, {1, 3}}},
}};
constexpr int kGroupSize = 4;

bool involves(const EncounterVO& evo, int team) { return evo.team1 == team || evo.team2 == team; }

// The argument order decides the venue: team1 is the home side.
EncounterVO pairing(int cupID, int group, int home, int away) {
    EncounterVO evo;
    evo.cupID = cupID;
    evo.group = group;
    evo.team1 = home;
    evo.team2 = away;
    return evo;
}

// The first entry with the same key and another team; 0 when the list has none.
int partnerOf(const std::vector<KnokoutTeam>& list, const KnokoutTeam& entry) {
    // Comparing the team as well keeps an entry from being paired with itself.
    for (const KnokoutTeam& other : list)
        if (other.group == entry.group && other.team != entry.team) return other.team;
    return 0;
}

// Entries A, B, C, D with keys 1, 2, 1, 2 give A-C and B-D in a first leg, and C-A and D-B in a
// second leg.
std::vector<EncounterVO> knockoutPairings(int cupRound, const CupStatusVO& cvo) {
    std::vector<EncounterVO> list;
    const std::vector<KnokoutTeam>* teams = CupSimulator::getTeamsInRound(cupRound, cvo);
    if (!teams) return list;
    const bool secondLeg = !CupSimulator::isFirstRoundInKnouts(cupRound, cvo);
    for (const KnokoutTeam& entry : *teams) {
        // Both entries of a pair are in the list, so the second one is skipped once the first has
        // produced the match.
        bool paired = std::any_of(list.begin(), list.end(),
                                  [&](const EncounterVO& e) { return involves(e, entry.team); });
        if (paired) continue;
        // An entry without a partner still yields a pairing, with 0 as the other side.
        EncounterVO evo = pairing(cvo.cupID, entry.group, entry.team, partnerOf(*teams, entry));
        // Swapping after pairing keeps the match order the same in both legs and changes only the
        // venue.
        if (secondLeg) std::swap(evo.team1, evo.team2);
        list.push_back(evo);
    }
    return list;
}

}  // namespace

std::vector<EncounterVO> CupEncounterUtil::getEncounterList(int cupRound, const CupStatusVO& cvo) {
    std::vector<EncounterVO> list;
    const CupVO* info = cvo.info();
    // A round with one team or none has no match left to play.
    if (!info || info->getTeamNumInRound(cupRound) <= 1) return list;
    // Cup rounds are numbered straight through, so the first knockout round follows the last group
    // round.
    if (cupRound > info->totalRoundsInGroupStage()) return knockoutPairings(cupRound, cvo);
    for (int group = 0; group < info->groupNumInGroupStage(); ++group)
        for (const EncounterVO& evo : getEncounterVOInGroup(cupRound, cvo, group))
            list.push_back(evo);
    return list;
}

std::vector<EncounterVO> CupEncounterUtil::getEncounterVOInGroup(int round, const CupStatusVO& cvo,
                                                                 int group) {
    // This check protects the table index round - 1 below.
    if (round < 1 || round > static_cast<int>(kGroupSchedule.size())) return {};
    CupSimulator::TeamList teams = CupSimulator::getTeamsOfGroup(group, cvo);
    // The schedule reads positions 0 to 3, so a shorter list would be read past its end.
    if (teams.size() < kGroupSize) return {};
    std::vector<EncounterVO> list;
    for (const auto& [home, away] : kGroupSchedule[round - 1])
        list.push_back(pairing(cvo.cupID, group, teams[home]->id, teams[away]->id));
    return list;
}

std::optional<EncounterVO> CupEncounterUtil::getEncounterVO(int team, int cupRound,
                                                            const CupStatusVO& cvo) {
    for (const EncounterVO& evo : getEncounterList(cupRound, cvo))
        if (involves(evo, team)) return evo;
    return std::nullopt;
}

// A result of 0 can mean that the team has no pairing or that its pairing has no partner.
int CupEncounterUtil::getOpponentTeam(int team, int round, const CupStatusVO& cvo) {
    std::optional<EncounterVO> evo = getEncounterVO(team, round, cvo);
    if (!evo) return 0;
    return evo->team1 == team ? evo->team2 : evo->team1;
}

std::optional<EncounterVO> CupEncounterUtil::getNextEncounter(int team, const CupStatusVO& vo) {
    // The current round goes first, so the next one is consulted only for a team with no match
    // now, such as a finalist while the third-place match is due.
    if (std::optional<EncounterVO> evo = getEncounterVO(team, vo.round, vo)) return evo;
    const CupVO* info = vo.info();
    if (info && info->have3rdMatch) return getEncounterVO(team, vo.round + 1, vo);
    return std::nullopt;
}

std::shared_ptr<CupStatusVO> CupEncounterUtil::getNextCup(int leagueRound) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return nullptr;
    for (const auto& cup : career->cupStatus) {
        const CupVO* info = cup ? cup->info() : nullptr;
        // The cup round that falls in this league week must be the one the cup has reached; a cup
        // that is ahead or behind is passed over.
        if (!info || CupSimulator::getCupRoundByLeagueRound(leagueRound, *info) != cup->round)
            continue;
        // Any pairing will do, not just one with the player's club. If several cups qualify, the
        // first in the career's list is returned.
        if (!getEncounterList(cup->round, *cup).empty()) return cup;
    }
    return nullptr;
}

}  // namespace brv
