// The cups that run in a career year.
#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/cups/InitTeamsForCup.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/TeamVO.hpp"

namespace brv {
namespace {

// A cup runs in its start year and every intervalYear years after; an interval of 0 means
// the start year only.
bool runsIn(const CupVO& cup, int year) {
    const int d = year - cup.startYear;
    if (d < 0) return false;
    return cup.intervalYear == 0 ? d == 0 : d % cup.intervalYear == 0;
}

}  // namespace

void CupSimulator::initCup() {
    LeagueStatusVO* vo = career();
    if (!vo) {
        log::error("no career to set the cups up for");
        return;
    }
    if (vo->myNation == 0) vo->myNation = TeamVO::kFirstNationalId;
    vo->cupStatus.clear();
    for (const CupVO& cup : CupConfProxy::instance().cupList()) {
        if (!runsIn(cup, vo->year())) continue;
        auto status = std::make_shared<CupStatusVO>();
        status->cupID = cup.id;
        vo->cupStatus.push_back(status);
    }
    for (const auto& status : std::vector(vo->cupStatus)) {
        const CupVO* cup = status->info();
        if (cup->isNationalMatch) {
            if (InitTeamsForCup::setTeamsForNational(cup->id, true))
                InitTeamsForCup::setTeamGroupForGroupStage(*status, true);
        } else if (InitTeamsForCup::setTeamsForLeague(cup->id)) {
            InitTeamsForCup::setTeamGroupForGroupStage(*status, false);
        }
    }
}

}  // namespace brv
