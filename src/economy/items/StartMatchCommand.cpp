#include "economy/items/StartMatchCommand.hpp"

#include "career/session/LeagueSession.hpp"
#include "data/tables/items/BoostVO.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/money/LoadedCareer.hpp"

namespace brv {

namespace {
// The first boost in use of the kind, or a blank one when none or it has run out.
BoostVO boostInUse(const LeagueStatusVO& career, bool coinBoost) {
    for (const auto& owned : career.usingItems()) {
        const auto* boost = dynamic_cast<const BoostVO*>(owned->item());
        if (!boost || boost->isBoostCoin() != coinBoost) continue;
        return owned->expired() ? BoostVO{} : *boost;
    }
    return BoostVO{};
}
}  // namespace

void StartMatchCommand::excute() {
    const LeagueStatusVO* career = loadedCareer("StartMatchCommand");
    if (!career) return;
    if (!career->haveNoLimitEnergyItem) EnergyControler::costOneEnergy(true);
    LeagueSession& session = LeagueSession::instance();
    session.expBoost = boostInUse(*career, false);
    session.coinBoost = boostInUse(*career, true);
}

}  // namespace brv
