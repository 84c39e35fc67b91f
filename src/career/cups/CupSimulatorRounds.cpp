// Recording cup results, the group tables, knockout ties and the close of a round.
#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/cups/UpdateCupStatusCommand.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/RoundRecordsUtil.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {
namespace {

constexpr int kGoalWeight = 100;  // a goal outweighs any number of away goals

// The winner of group g keeps key g; its runner-up meets the winner of the group half the
// table away.
int runnerUpKey(int group, int groups) {
    // With 8 groups, the runner-up of group 0 gets key 4 and that of group 4 gets key 0, so each
    // key ends up with one winner and one runner-up. This needs an even number of groups. As keys
    // are halved each round, two teams of the same group stay in opposite halves until the
    // semi-finals are over.
    return group < groups / 2 ? group + groups / 2 : group - groups / 2;
}

// For the final and third-place lists, which hold a single pair: the key is 0 for both teams.
void appendOnce(std::vector<KnokoutTeam>& list, int team) {
    bool there = std::any_of(list.begin(), list.end(),
                             [team](const KnokoutTeam& k) { return k.team == team; });
    if (!there) list.push_back({team, 0, false});
}

struct TieTally {
    // A 1-1 match won 4-3 on penalties counts as 5 goals to 4.
    int goals = 0;  // shoot-out goals included
    // Shoot-out goals stay out of this one.
    int awayGoals = 0;
};

// A side's goals against the opponent in the cup rounds first..last.
TieTally tallyOf(const TeamStatusVO& side, int opponent, int first, int last) {
    TieTally tally;
    for (const SimpleRoundRecords& rec : side.simpleRoundRecords) {
        // The opponent test lets callers pass a range that is one round too wide: a match in it
        // against another team is simply ignored.
        if (rec.opponentTeam != opponent || rec.round < first || rec.round > last) continue;
        tally.goals += rec.myTeamGoals + rec.myPenGoals;
        if (!rec.isHome) tally.awayGoals += rec.myTeamGoals;
    }
    return tally;
}

// In a knockout list the group field is the key of the tie, shared by its two teams. 0 means that
// no partner is listed.
int partnerOf(const std::vector<KnokoutTeam>& list, const KnokoutTeam& entry) {
    for (const KnokoutTeam& other : list)
        if (other.group == entry.group && other.team != entry.team) return other.team;
    return 0;
}

}  // namespace

void CupSimulator::handleMyResult(const MatchResult* myMatchResult, CupStatusVO& statusVO) {
    if (!myMatchResult) return;
    const CupVO* info = statusVO.info();
    // One team or none in the round means the cup is over; returning here keeps a late result out
    // of the records.
    if (!info || info->getTeamNumInRound(statusVO.round) <= 1) {
        log::warn("cup is end {}", statusVO.round);
        return;
    }
    const int mySide = getMyTeamByCup(statusVO);
    // Both steps use the cup's current round, so they must run before handleEndOfRound advances
    // it.
    UpdateCupStatusCommand().excute(*myMatchResult, statusVO);
    statusVO.records.push_back(
        RoundRecordsUtil::fromResult(*myMatchResult, mySide, statusVO.round));
    // The kit values are reset only once the result is recorded; the early returns above leave
    // them as they were.
    LeagueClothesSession::myKit = 0;
    LeagueClothesSession::enemeyKit = 0;
}

bool CupSimulator::canDrawInRound(const CupVO& cup, int round) {
    const int total = cup.totalRounds();
    // The final and the third-place match are tested before the last line, which would otherwise
    // allow a draw there in a two-leg cup. With 13 rounds, round 12 may end level on the day
    // because the aggregate decides, but round 13 may not.
    if (round >= total) return false;                          // the final
    if (cup.have3rdMatch && round >= total - 1) return false;  // the third-place match
    if (round <= cup.totalRoundsInGroupStage()) return true;
    return cup.homeAwayRound;  // one-leg knockout matches never end level
}

void CupSimulator::handleRestTeamsResults(int cupRound, int cupID) {
    std::shared_ptr<CupStatusVO> cup = getCupStatusVO(cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    if (!info) return;
    const int mySide = getMyTeamByCup(*cup);
    // The draw rule follows the cup's running round while the pairings follow cupRound, so the two
    // agree only when the caller passes the running round.
    const bool canDraw = canDrawInRound(*info, cup->round);
    for (const EncounterVO& evo : CupEncounterUtil::getEncounterList(cupRound, *cup)) {
        // The player's match is recorded by handleMyResult; simulating it here would record it a
        // second time.
        if (evo.team1 == mySide || evo.team2 == mySide) continue;
        MatchResult result = QuickSimulateMatchUtil::getResult(evo.team1, evo.team2, canDraw, true);
        UpdateCupStatusCommand().excute(result, *cup);
    }
}

void CupSimulator::handleEndOfRound(CupStatusVO& cupVO, bool saveNow) {
    const CupVO* info = cupVO.info();
    const int r = cupVO.round;
    if (!info || info->getTeamNumInRound(r) <= 1) {
        log::warn("cup have been end");
        return;
    }
    // The round that settles the semi-finals: 5 of 7 with a third-place match, or 12 of 13 in a
    // two-leg cup without one, which is the second leg.
    const int semiFinal = info->totalRounds() - (info->have3rdMatch ? 2 : 1);
    const bool thirdPlace = info->have3rdMatch && r == info->totalRounds() - 1;
    // After a first leg nobody moves on, as the tie still has a match to come.
    const bool tieDecided = !info->homeAwayRound || !isFirstRoundInKnouts(r, cupVO);
    // The semi-final is tested before the general case because its losers may move on too. After
    // the third-place match no list changes, as the finalists are already in place.
    if (r == info->totalRoundsInGroupStage())
        moveGroupWinners(cupVO, *info);
    else if (r == semiFinal)
        moveSemiFinalists(cupVO, *info);
    else if (r > info->totalRoundsInGroupStage() && tieDecided && !thirdPlace)
        moveTieWinners(cupVO, *info);
    // The move steps read cupVO.round as the round being closed, so the counter goes up only after
    // them. The inbox rules then see the new round, and the save comes last so that it includes
    // all of this.
    ++cupVO.round;
    HandleMailCommand().excute(false);
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

void CupSimulator::moveGroupWinners(CupStatusVO& cupVO, const CupVO& cup) {
    std::vector<KnokoutTeam>* next = getTeamsInRound(cupVO.round + 1, cupVO);
    if (!next) return;
    const int groups = cup.groupNumInGroupStage();
    for (int g = 0; g < groups; ++g) {
        TeamList table = getGroupStageTeams(g, cupVO, true);
        // Both of the first two places are read below, so a group with fewer than two lines sends
        // nobody on.
        if (table.size() < 2) continue;
        // With 8 groups the next list gets 16 entries with keys 0 to 7, each used twice, and
        // partnerOf relies on those pairs.
        next->push_back({table[0]->id, g, false});
        next->push_back({table[1]->id, runnerUpKey(g, groups), false});
    }
}

void CupSimulator::moveSemiFinalists(CupStatusVO& cupVO, const CupVO& cup) {
    const std::vector<KnokoutTeam> semis = cupVO.knokoutTeams4;
    for (const KnokoutTeam& t : semis) {
        const int opponent = partnerOf(semis, t);
        // Each team is judged from its own side. With forceWin the two calls for a tie give
        // opposite answers, even when it is level, so exactly one of the pair reaches the final.
        if (getKnockoutResultOf2Teams(t.team, opponent, cupVO.round, cupVO, true) < 0)
            appendOnce(cupVO.knokoutTeams1, t.team);
        else if (cup.have3rdMatch)
            appendOnce(cupVO.knokoutTeams2, t.team);
    }
}

void CupSimulator::moveTieWinners(CupStatusVO& cupVO, const CupVO&) {
    const std::vector<KnokoutTeam>* current = getTeamsInRound(cupVO.round, cupVO);
    std::vector<KnokoutTeam>* next = getTeamsInRound(cupVO.round + 1, cupVO);
    if (!current || !next) return;  // after the final nobody moves on
    const std::vector<KnokoutTeam> teams = *current;
    for (const KnokoutTeam& t : teams) {
        const int opponent = partnerOf(teams, t);
        // Halving the key joins neighbouring ties: the winners of ties 0 and 1 both get key 0 and
        // meet next, those of 2 and 3 get key 1.
        if (getKnockoutResultOf2Teams(t.team, opponent, cupVO.round, cupVO, true) < 0)
            next->push_back({t.team, t.group / 2, false});
    }
}

// Example: A beats B 2-1 at home and loses 0-1 away. A has 2 goals, none away, for 200; B has 2
// goals, one away, for 201, and goes through.
int CupSimulator::tieScore(const TeamStatusVO& side, int opponent, int first, int last) {
    const TieTally tally = tallyOf(side, opponent, first, last);
    return tally.goals * kGoalWeight + tally.awayGoals;
}

int CupSimulator::compareTie(int team1, int team2, int first, int last, const CupStatusVO& vo,
                             bool forceWin) {
    std::shared_ptr<TeamStatusVO> t1 = teamStatus(team1, vo);
    std::shared_ptr<TeamStatusVO> t2 = teamStatus(team2, vo);
    // A side without a record scores 0, so the comparison still gives an answer.
    const int s1 = t1 ? tieScore(*t1, team2, first, last) : 0;
    const int s2 = t2 ? tieScore(*t2, team1, first, last) : 0;
    if (s1 != s2) return s1 > s2 ? -1 : 1;
    if (!forceWin) return 0;
    // Depends on the ids alone and not on the argument order, so swapping the teams flips the sign
    // and names the same winner.
    return team1 < team2 ? -1 : 1;
}

int CupSimulator::getKnockoutResultOf2Teams(int team1, int team2, int round,
                                            const CupStatusVO& statusVO, bool forceWin) {
    const CupVO* info = statusVO.info();
    const int groupRounds = info ? info->totalRoundsInGroupStage() : 0;
    // The round before counts only as a first leg, past the group stage.
    const int first = round - 1 > groupRounds ? round - 1 : round;
    return compareTie(team1, team2, first, round, statusVO, forceWin);
}

int CupSimulator::getGroupStageResultOf2Teams(int team1, int team2, const CupStatusVO& statusVO,
                                              bool forceWin) {
    const CupVO* info = statusVO.info();
    const int groupRounds = info ? info->totalRoundsInGroupStage() : 0;
    // Rounds are numbered from 1, so this range takes in each group meeting of the two teams and
    // no knockout match.
    return compareTie(team1, team2, 1, groupRounds, statusVO, forceWin);
}

int CupSimulator::getResultOf2Teams(const EncounterVO& evo, const MatchResult& result) {
    std::shared_ptr<CupStatusVO> cup = getCupStatusVO(evo.cupID);
    const CupVO* info = cup ? cup->info() : nullptr;
    // Goals are read by position, so the result must list the sides in the same order as evo, home
    // side first.
    const int g1 = result.team1Goals;
    const int g2 = result.team2Goals;
    // In a one-leg cup only the goals of this match count, so 1-1 gives 0 and goes to extra time.
    if (!info || !info->homeAwayRound) return g1 > g2 ? -1 : (g1 < g2 ? 1 : 0);
    std::shared_ptr<TeamStatusVO> t1 = teamStatus(evo.team1, *cup);
    const SimpleRoundRecords* firstLeg = nullptr;
    if (t1 && !t1->simpleRoundRecords.empty()) {
        // The match just played is not recorded yet, so the newest record is the first leg,
        // provided it was against this opponent and after the group stage. Recording the match
        // first would make this pick the wrong leg.
        const SimpleRoundRecords& last = t1->simpleRoundRecords.back();
        if (last.opponentTeam == evo.team2 && last.round > info->totalRoundsInGroupStage())
            firstLeg = &last;
    }
    int score1 = g1 * kGoalWeight;
    // team2 is the visitor, so each of its goals counts as an away goal as well; team1 is at home
    // and gets no such extra.
    int score2 = g2 * kGoalWeight + g2;
    if (firstLeg) {
        // evo.team1 was away in the first leg, so its goals there are its away goals.
        score1 = (g1 + firstLeg->myTeamGoals) * kGoalWeight + firstLeg->myTeamGoals;
        // Example: team1 lost 1-2 away and now wins 1-0. It scores (1+1) x 100 + 1 = 201 against
        // (0+2) x 100 + 0 = 200, and goes through.
        score2 = (g2 + firstLeg->opponentGoals) * kGoalWeight + g2;
    } else if (cup->round < info->totalRounds()) {
        // The final is exempt, as it has no first leg. The error is only logged; the scores of
        // this single match are still compared below.
        log::error("this is not the second round of homeaway cup");
    }
    return score1 > score2 ? -1 : (score1 < score2 ? 1 : 0);
}

MatchResult CupSimulator::getAggMatchResult(int team1, int team2, int round,
                                            const CupStatusVO& statusVO) {
    const CupVO* info = statusVO.info();
    const int groupRounds = info ? info->totalRoundsInGroupStage() : 0;
    // The same range of rounds as in getKnockoutResultOf2Teams, so the total shown covers the
    // matches that decide the tie.
    const int first = round - 1 > groupRounds ? round - 1 : round;
    auto sum = [&](int side, int opponent) {
        std::shared_ptr<TeamStatusVO> t = teamStatus(side, statusVO);
        // The total includes shoot-out goals but leaves out the away-goal count, so a tie settled
        // on away goals shows as level.
        return t ? tallyOf(*t, opponent, first, round).goals : 0;
    };
    MatchResult agg;
    agg.team1 = team1;
    agg.team2 = team2;
    agg.team1Goals = sum(team1, team2);
    agg.team2Goals = sum(team2, team1);
    return agg;
}

}  // namespace brv
