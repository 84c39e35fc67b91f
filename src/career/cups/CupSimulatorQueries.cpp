// Read-only questions about the running cups: sides, progress, results, scorers, placings and
// the names of rounds and placings.
#include <algorithm>

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"

namespace brv {
namespace {

// The cup's computer players with a count above 0 (one counter per name of the team's list),
// then the player when his side plays in the cup and his own count is above 0.
template <class Entry, class Set>
std::vector<Entry> playerList(int cupID, std::vector<int> TeamStatusVO::*counters,
                              std::vector<std::string> TeamVO::*names,
                              int (CupStatusVO::*playerCount)() const, Set set) {
    // The member pointers pick the counters, the name list and the player's own count, so scorers
    // and assisters share this body. Entries come out in teamsStatus order and are not sorted
    // here.
    std::vector<Entry> list;
    std::shared_ptr<CupStatusVO> cup = CupSimulator::getCupStatusVO(cupID);
    if (!cup) return list;
    for (const auto& record : cup->teamsStatus) {
        // Names live in the team configuration, so an entrant without an entry there adds nobody
        // to the list.
        auto team = TeamsConfigProxy::instance().getTeamVOByID(record->id);
        if (!team) continue;
        const std::vector<int>& counts = (*record).*counters;
        const std::vector<std::string>& teamNames = (*team).*names;
        // Counter i belongs to name i. Stopping at the shorter list keeps both reads in range;
        // counts {2, 0, 1} with three names give two entries, for the first and third name.
        for (size_t i = 0; i < counts.size() && i < teamNames.size(); ++i) {
            if (counts[i] <= 0) continue;
            Entry entry;
            entry.name = teamNames[i];
            entry.team = record->id;
            set(entry, counts[i]);
            list.push_back(entry);
        }
    }
    // The player is counted by the cup itself, not in a team's counters, and so is added
    // separately.
    const int mySide = CupSimulator::getMyTeamByCup(*cup);
    const int mine = ((*cup).*playerCount)();
    if (CupSimulator::isTeamJoinedCup(mySide, *cup) && mine > 0) {
        Entry me;
        // The career can be dereferenced here because getCupStatusVO found the cup in it.
        me.name = CookieForLeague::currentLeagueData()->myPlayerName;
        me.team = mySide;
        // isTopScorer, isTopAssister and placeOfPlayer recognise the player by this flag, not by
        // name.
        me.isPlayer = true;
        set(me, mine);
        list.push_back(me);
    }
    return list;
}

// Knockout round names by the round number, from the first knockout round on; the last name
// also serves every later round.
const std::vector<const char*> kSmallCupRounds = {"round8_4", "round4_2", "cup_half_final",
                                                  "cup_final"};
// One name shorter than the list above, because no round lies between the semi-final and the
// final; the final therefore moves up one place.
const std::vector<const char*> kSmallCupNoThirdRounds = {"round8_4", "round4_2", "cup_final"};
// One more knockout round at the front than the small cup, for the last sixteen.
const std::vector<const char*> kBigCupRounds = {"round16_8", "round8_4", "round4_2",
                                                "cup_half_final", "cup_final"};
// With 6 group rounds these seven names stand for rounds 7 to 13: three ties of two legs and a
// single final.
const std::vector<const char*> kTwoLegRounds = {"round16_8_1", "round16_8_2", "round8_4_1",
                                                "round8_4_2",  "round4_2_1",  "round4_2_2",
                                                "cup_final"};
// Each tie name appears twice so that this list has the same length as the one above and the same
// index fits both.
const std::vector<const char*> kTwoLegTieRounds = {"round16_8", "round16_8", "round8_4", "round8_4",
                                                   "round4_2",  "round4_2",  "cup_final"};

// The two-leg test comes first, so such a cup gets the leg names whatever its size. The reference
// points to a constant of this file and stays valid after the call.
const std::vector<const char*>& knockoutNames(const CupVO& cup, bool ignoreRound) {
    if (cup.homeAwayRound) return ignoreRound ? kTwoLegTieRounds : kTwoLegRounds;
    if (cup.maxTeams == 16) return cup.have3rdMatch ? kSmallCupRounds : kSmallCupNoThirdRounds;
    return kBigCupRounds;
}

// Works for any entry type with an isPlayer flag. The list must already be sorted, since the place
// is simply the position plus one; -1 means the player has no entry, as when his count is 0.
template <class Entry>
int placeOfPlayer(const std::vector<Entry>& sorted) {
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].isPlayer) return static_cast<int>(i) + 1;
    return -1;
}

}  // namespace

// The first cup in list order with that id is returned, and the caller shares ownership of the
// live object.
std::shared_ptr<CupStatusVO> CupSimulator::getCupStatusVO(int id) {
    LeagueStatusVO* vo = career();
    if (!vo) return nullptr;
    for (const auto& cup : vo->cupStatus)
        if (cup && cup->cupID == id) return cup;
    return nullptr;
}

// The answer depends on the cup, so the player can have different sides in two cups of the same
// year.
int CupSimulator::getMyTeamByCup(const CupStatusVO& cvo) {
    LeagueStatusVO* vo = career();
    const CupVO* info = cvo.info();
    if (!vo || !info) return 0;
    return info->isNationalMatch ? vo->myNationalTeam : vo->myTeam;
}

std::shared_ptr<CupStatusVO> CupSimulator::myCupStatus(int cupID) {
    LeagueStatusVO* vo = career();
    if (!vo) return nullptr;
    for (const auto& cup : vo->cupStatus) {
        // The loop goes on past a cup of that id without the player's side, since a later one with
        // the same id may have it.
        if (!cup || cup->cupID != cupID) continue;
        // A national team of 0 means not called up, so it is ruled out before the lookup.
        if (isTeamJoinedCup(vo->myTeam, *cup) ||
            (vo->myNationalTeam != 0 && isTeamJoinedCup(vo->myNationalTeam, *cup)))
            return cup;
    }
    return nullptr;
}

std::shared_ptr<TeamStatusVO> CupSimulator::myTeamStatus(int cupID) {
    LeagueStatusVO* vo = career();
    if (!vo) return nullptr;
    for (const auto& cup : vo->cupStatus) {
        if (!cup || cup->cupID != cupID) continue;
        // The national team is looked up first; the club's record is returned only if the national
        // team has none in this cup.
        if (vo->myNationalTeam != 0)
            if (auto t = teamStatus(vo->myNationalTeam, *cup)) return t;
        if (auto t = teamStatus(vo->myTeam, *cup)) return t;
    }
    return nullptr;
}

// Joining means having an entrant record. Nothing here looks at progress, so a team that has been
// knocked out still counts.
bool CupSimulator::isTeamJoinedCup(int team, const CupStatusVO& cvo) {
    return teamStatus(team, cvo) != nullptr;
}

CupSimulator::CupList CupSimulator::getAllJoinedCups(int team) {
    CupList list;
    LeagueStatusVO* vo = career();
    if (!vo) return list;
    // Cups that are already over are listed too, as only the entrant record is tested.
    for (const auto& cup : vo->cupStatus)
        if (cup && isTeamJoinedCup(team, *cup)) list.push_back(cup);
    return list;
}

std::shared_ptr<CupStatusVO> CupSimulator::getCupOfTeam(int cupID, int team) {
    std::shared_ptr<CupStatusVO> cup = getCupStatusVO(cupID);
    // The condition groups as (cup && joined) ? cup : nullptr, so the null test protects the
    // dereference. Only the first cup with that id is looked at.
    return cup && isTeamJoinedCup(team, *cup) ? cup : nullptr;
}

bool CupSimulator::isCupEndForTeam(int team, int cupID) {
    std::shared_ptr<CupStatusVO> cup = getCupStatusVO(cupID);
    // The order matters: the null test has to come before the two tests that use the cup. An id
    // that is not running counts as ended.
    return !cup || cup->isCupEnd() || isTeamOutInCup(team, *cup);
}

// Nothing stores that a team is out; it is worked out from the pairings, so the answer depends on
// the cup's round and lists being up to date.
bool CupSimulator::isTeamOutInCup(int team, const CupStatusVO& vo) {
    return !CupEncounterUtil::getNextEncounter(team, vo).has_value();
}

bool CupSimulator::isAllCupEnd() {
    LeagueStatusVO* vo = career();
    if (!vo) return true;
    return std::none_of(vo->cupStatus.begin(), vo->cupStatus.end(), [vo](const auto& cup) {
        const CupVO* info = cup ? cup->info() : nullptr;
        // The current week still counts: in week 30 a cup whose last week is 30 is not over, while
        // one whose last week was 28 no longer holds up the answer.
        return info && !cup->isCupEnd() && info->maxLeagueRound() >= vo->round;
    });
}

// Without a career this is true, like isAllCupEnd. Here the league week plays no part, only
// whether the player's side still has a pairing.
bool CupSimulator::isAllMyCupEnd() {
    LeagueStatusVO* vo = career();
    if (!vo) return true;
    return std::none_of(vo->cupStatus.begin(), vo->cupStatus.end(), [](const auto& cup) {
        return cup && !cup->isCupEnd() && !isTeamOutInCup(getMyTeamByCup(*cup), *cup);
    });
}

std::vector<MatchResult> CupSimulator::getMatchResults(int round, const CupStatusVO& cvo) {
    std::vector<MatchResult> results;
    const std::vector<KnokoutTeam>* list = getTeamsInRound(round, cvo);
    const CupVO* info = cvo.info();
    if (!list || !info) return results;
    // Finalists skip the third-place round, so their final is one match earlier in their list.
    const int k = info->have3rdMatch && round == info->totalRounds() ? round - 1 : round;
    for (const KnokoutTeam& entry : *list) {
        std::shared_ptr<TeamStatusVO> record = teamStatus(entry.team, cvo);
        // Records are read by position, one per round played, so k works as a count as well as an
        // index. A shorter list means the team has not played that match yet. In a 7-round cup
        // with a third-place match, a finalist's final is record 6, at index 5.
        if (!record || static_cast<int>(record->simpleRoundRecords.size()) < k) continue;
        const SimpleRoundRecords& rec = record->simpleRoundRecords[k - 1];
        // A match is stored with both teams, so keeping the home record alone gives it once.
        if (!rec.isHome) continue;
        MatchResult r;
        r.team1 = rec.myTeam;
        r.team2 = rec.opponentTeam;
        r.team1Goals = rec.myTeamGoals;
        r.team2Goals = rec.opponentGoals;
        r.group = entry.group;
        results.push_back(r);
    }
    return results;
}

// Unlike getMatchResults, this searches by the stored round number and opponent, so a skipped
// round needs no adjustment. Shoot-out goals are stored separately and are not part of the goals
// returned.
std::optional<MatchResult> CupSimulator::getKnokoutResult(int round, int team1, int team2,
                                                          const CupStatusVO& cvo) {
    std::shared_ptr<TeamStatusVO> record = teamStatus(team1, cvo);
    if (!record) return std::nullopt;
    for (const SimpleRoundRecords& rec : record->simpleRoundRecords) {
        if (rec.round != round || rec.opponentTeam != team2) continue;
        MatchResult r;
        r.team1 = team1;
        r.team2 = team2;
        r.team1Goals = rec.myTeamGoals;
        r.team2Goals = rec.opponentGoals;
        return r;
    }
    return std::nullopt;
}

// Goals are paired with the names in attackPlayers, so the order of those two lists has to agree.
// Without sort the player, if listed, is the last entry.
std::vector<PlayerScoreVO> CupSimulator::getTopScores(int cupID, bool sort) {
    std::vector<PlayerScoreVO> list = playerList<PlayerScoreVO>(
        cupID, &TeamStatusVO::aiPlayerGoals, &TeamVO::attackPlayers, &CupStatusVO::playerGoals,
        [](PlayerScoreVO& e, int n) { e.goals = n; });
    if (sort) StatisticsUtil::sortPlayerByGoals(list);
    return list;
}

// The same as getTopScores, but assists are paired with the names in middlePlayers.
std::vector<PlayerAssitVO> CupSimulator::getTopAssisters(int cupID, bool sort) {
    std::vector<PlayerAssitVO> list = playerList<PlayerAssitVO>(
        cupID, &TeamStatusVO::aiPlayerAssits, &TeamVO::middlePlayers, &CupStatusVO::playerAssists,
        [](PlayerAssitVO& e, int n) { e.assits = n; });
    if (sort) StatisticsUtil::sortPlayerByAssits(list);
    return list;
}

// The list is empty until somebody has scored, so the test for empty has to come before front().
// Who leads on equal goals is up to the sort.
bool CupSimulator::isTopScorer(int cupID) {
    std::vector<PlayerScoreVO> list = getTopScores(cupID, true);
    return !list.empty() && list.front().isPlayer;
}

bool CupSimulator::isTopAssister(int cupID) {
    std::vector<PlayerAssitVO> list = getTopAssisters(cupID, true);
    return !list.empty() && list.front().isPlayer;
}

// The team only decides whether there is an answer at all; the place returned is that of the
// player's own entry, whichever team is passed.
int CupSimulator::scorerOrder(int cupID, int team) {
    std::shared_ptr<CupStatusVO> cup = getCupStatusVO(cupID);
    if (!cup || !isTeamJoinedCup(team, *cup)) return 0;
    return placeOfPlayer(getTopScores(cupID, true));
}

// Follows scorerOrder, with the assist table in place of the goals.
int CupSimulator::assistOrder(int cupID, int team) {
    std::shared_ptr<CupStatusVO> cup = getCupStatusVO(cupID);
    if (!cup || !isTeamJoinedCup(team, *cup)) return 0;
    return placeOfPlayer(getTopAssisters(cupID, true));
}

int CupSimulator::getCupChampion(const CupStatusVO& vo) {
    const CupVO* info = vo.info();
    // Two entries are needed because both finalists are read by index below.
    if (!info || !vo.isCupEnd() || vo.knokoutTeams1.size() < 2) return 0;
    const int first = vo.knokoutTeams1[0].team;
    const int second = vo.knokoutTeams1[1].team;
    // With forceWin the result is -1 or 1 and not 0, so testing for below 0 is enough to tell the
    // finalists apart.
    return getKnockoutResultOf2Teams(first, second, info->totalRounds(), vo, true) < 0 ? first
                                                                                       : second;
}

// The lists are searched from the final backwards. A team that moves on stays in the lists of its
// earlier rounds, so a finalist is also in the lists of four and eight; testing those first would
// place it too low.
int CupSimulator::getOrder(int myTeam, const CupStatusVO& cvo) {
    const CupVO* info = cvo.info();
    if (!info || !isTeamJoinedCup(myTeam, cvo)) return kNotIn;
    auto in = [myTeam](const std::vector<KnokoutTeam>& list) {
        return std::any_of(list.begin(), list.end(),
                           [myTeam](const KnokoutTeam& k) { return k.team == myTeam; });
    };
    // Gives 0 when the pair is not complete yet.
    auto other = [myTeam](const std::vector<KnokoutTeam>& pair) {
        return pair.size() < 2 ? 0 : (pair[0].team == myTeam ? pair[1].team : pair[0].team);
    };
    const int total = info->totalRounds();
    if (in(cvo.knokoutTeams1))
        return getKnockoutResultOf2Teams(myTeam, other(cvo.knokoutTeams1), total, cvo, true) < 0
                   ? kChampion
                   : kRunnerUp;
    // The third-place match is the round before the final, hence total - 1.
    if (in(cvo.knokoutTeams2))
        return getKnockoutResultOf2Teams(myTeam, other(cvo.knokoutTeams2), total - 1, cvo, true) < 0
                   ? kThird
                   : kFourth;
    // The same value as kFourth, so a beaten semi-finalist of a cup without a third-place match
    // shares its code and its name.
    if (in(cvo.knokoutTeams4)) return 4;
    if (in(cvo.knokoutTeams8)) return 8;
    if (in(cvo.knokoutTeams16)) return 16;
    // What is left is an entrant that reached none of the later lists: the group stage of a
    // 32-team cup.
    return 32;
}

std::string CupSimulator::getOrderName(int order) {
    switch (order) {
        case kChampion:
            return LM::getText("champion");
        case kRunnerUp:
            return LM::getText("runnerup");
        case kThird:
            return LM::getText("third");
        case kFourth:
            return LM::getText("the4");
        case 8:
            return LM::getText("the8");
        case 16:
            return LM::getText("the16");
        // Code 32 has no case of its own and is named here, as is any code not listed above.
        default:
            return LM::getText("the32");
    }
}

std::string CupSimulator::getRoundName(const CupStatusVO& vo, int round, bool ignoreRound) {
    const CupVO* info = vo.info();
    if (!info) return {};
    const int groupRounds = info->totalRoundsInGroupStage();
    if (round <= groupRounds) return LM::getText("groupStage") + " " + LM::getText("round_", round);
    const std::vector<const char*>& names = knockoutNames(*info, ignoreRound);
    // With 6 group rounds, round 8 gives index 1, "round16_8_2", or "round16_8" when legs are
    // ignored. The return above ensures that round is greater than groupRounds, so the subtraction
    // cannot go negative before it becomes a size_t. The minimum keeps rounds past the end on the
    // last name.
    const size_t index = std::min<size_t>(round - groupRounds - 1, names.size() - 1);
    return LM::getText(names[index]);
}

}  // namespace brv
