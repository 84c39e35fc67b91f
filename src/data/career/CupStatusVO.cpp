/*
 * Answers questions about one cup by combining the saved state with the cup table, looked up
 * afresh by cupID on each call.
 */
#include "data/career/CupStatusVO.hpp"

#include "data/career/RoundRecordsSums.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {

const CupVO* CupStatusVO::info() const { return CupConfProxy::instance().getCupVO(cupID); }

bool CupStatusVO::isCupEnd() const {
    const CupVO* cup = info();
    // With 7 total rounds, round 7 is still to be played and 8 means over.
    return !cup || round > cup->totalRounds();
}

int CupStatusVO::playerGoals() const { return sumGoals(records); }
int CupStatusVO::playerAssists() const { return sumAssists(records); }

}  // namespace brv
