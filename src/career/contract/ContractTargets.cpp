/*
 * Collects one flag per target in a Judgement. The two ratios come from a season summary built
 * once from the career, goals and assists from the career itself, and places from the standings
 * and the cup simulator.
 */
#include "career/contract/ContractTargets.hpp"

#include <cmath>

#include "base/math/Rounding.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/history/HistoryParser.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"

namespace brv {

// An unmet cup target is forgiven when it does not count; judge() leaves its flag false in that
// case.
bool ContractTargets::Judgement::allMet() const {
    for (int t = 0; t < kCount; ++t)
        if (!met[static_cast<size_t>(t)] && (t != CUP_ORDER || cupCounted)) return false;
    return true;
}

int ContractTargets::percent(float ratio) {
    // NaN has to be caught before the rounding, as it has no integer value.
    if (std::isnan(ratio)) return 0;
    return roundHalfEven(ratio * 100.0f);
}

bool ContractTargets::leaguePlaceMet(const ContractVO& c, const LeagueStatusVO& career) {
    // A negative place asks only that the club stays up.
    if (c.teamOrder < 0) return !StatisticsUtil::isInDegrade(career.myTeam);
    // Smaller places are better, so a target of 3 is met by places 1 to 3.
    return c.teamOrder >= StatisticsUtil::teamOrder();
}

ContractTargets::Judgement ContractTargets::judge(const ContractVO& c,
                                                  const LeagueStatusVO& career) {
    Judgement j;
    const HistoryParser season(MakeHistroyVOUtil::make(career));
    j.accuracyPercent = percent(season.playerAccurate());
    j.passPercent = percent(season.passSucessRatio());
    j.met[TEAM_ORDER] = leaguePlaceMet(c, career);
    j.met[GOAL_NUM] = career.playerGoals() >= c.goalNum;
    j.met[ASSIST_NUM] = career.playerAssists() >= c.assistNum;
    // Both sides go through percent(): 0.596 is shown as 60 and meets a target of 0.6.
    j.met[GOAL_RATIO] = j.accuracyPercent >= percent(c.goalRatio);
    j.met[PASS_RATIO] = j.passPercent >= percent(c.passRatio);
    CupSimulator::CupList cups = CupSimulator::getAllJoinedCups(career.myTeam);
    if (!cups.empty()) j.cup = cups.front();
    j.cupCounted = j.cup && c.cupOrder > 0;
    // cupCounted is tested first because it also guarantees that j.cup is not null before it is
    // dereferenced.
    j.met[CUP_ORDER] = j.cupCounted && CupSimulator::getOrder(career.myTeam, *j.cup) <= c.cupOrder;
    return j;
}

}  // namespace brv
