#pragma once
// The one order in which the season's offers are listed and paged: offers from the clubs the
// player named as expected clubs first, each group keeping the order of the career's list.

#include <memory>
#include <vector>

#include "data/career/LeagueStatusVO.hpp"

namespace brv {

class OfferOrder {
public:
    using Offers = std::vector<std::shared_ptr<PendingContractVO>>;

    // A new list of the career's offers (missing entries left out) in that order.
    static Offers ordered(const LeagueStatusVO& career);
    static bool isExpected(const LeagueStatusVO& career, int team);
};

}  // namespace brv
