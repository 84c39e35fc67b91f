#include "career/contract/OfferOrder.hpp"

#include <algorithm>

namespace brv {

bool OfferOrder::isExpected(const LeagueStatusVO& career, int team) {
    return std::find(career.expectTeams.begin(), career.expectTeams.end(), team) !=
           career.expectTeams.end();
}

OfferOrder::Offers OfferOrder::ordered(const LeagueStatusVO& career) {
    Offers out;
    for (const auto& offer : career.pendingContracts)
        if (offer) out.push_back(offer);
    // A partition, not a sort: "expected before not" is all there is to order, and two
    // expected offers are neither before nor after each other.
    std::stable_partition(out.begin(), out.end(),
                          [&career](const auto& offer) { return isExpected(career, offer->team); });
    return out;
}

}  // namespace brv
