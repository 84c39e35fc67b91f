/*
 * Answers questions about a cup round by arithmetic on the team count, the leg setting and the
 * third-place setting, with no stored bracket. Team counts and must-win rounds rely on the same
 * round numbering, so the round boundaries in these methods have to change together.
 */
#include "data/tables/league/CupVO.hpp"

namespace brv {
namespace {
constexpr int kBigCup = 32;
}  // namespace

int CupVO::totalRounds() const {
    if (maxTeams == kBigCup) return homeAwayRound ? 13 : 8;
    return have3rdMatch ? 7 : 6;
}

int CupVO::getTeamNumInRound(int round) const {
    if (maxTeams == kBigCup && !homeAwayRound) {
        if (round <= 3) return 32;
        if (round <= 6) return 32 >> (round - 3);  // 16, 8, 4
        return round <= 8 ? 2 : 1;
    }
    if (maxTeams == kBigCup) {
        if (round <= 6) return 32;
        // Integer division gives both legs of a tie the same count: rounds 7 and 8 shift by 0, 9
        // and 10 by 1, 11 and 12 by 2.
        if (round <= 12) return 16 >> ((round - 7) / 2);  // pairs of legs: 16, 8, 4
        return round == 13 ? 2 : 1;
    }
    int n = maxTeams;
    if (round <= totalRoundsInGroupStage()) return n;
    if (round <= 4) return n / 2;
    if (round == 5) return n / 4;
    // With a third-place match, rounds 6 and 7 both report two teams: 16 / 8 = 2.
    if (round == 6 || (round == 7 && have3rdMatch)) return n / 8;
    return 1;
}

bool CupVO::isMustWinOrLoseRound(int round) const {
    if (maxTeams == kBigCup && homeAwayRound)
        return round == 8 || round == 10 || round == 12 || round == 13;
    if (maxTeams == kBigCup) return round >= 4 && round <= 8;
    return round > totalRoundsInGroupStage();
}

const CupTeamInfoVO* CupVO::entryFor(std::string_view leagueIndex) const {
    for (const CupTeamInfoVO& entry : teams)
        if (entry.leagueDex == leagueIndex) return &entry;
    return nullptr;
}

bool CupVO::canJoin(std::string_view leagueIndex, int order) const {
    const CupTeamInfoVO* entry = entryFor(leagueIndex);
    return entry && entry->minOrder <= order && order <= entry->maxOrder;
}

}  // namespace brv
