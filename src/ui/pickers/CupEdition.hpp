#pragma once
// When a cup is next held, for the league-or-cup picker's hint on a cup that is not held this
// year. A cup runs in its start year and every intervalYear years after: an interval of 0 means
// the start year alone, a negative one every year from the start year.

#include <optional>
#include <string>

#include "data/tables/league/CupVO.hpp"

namespace brv::CupEdition {

// The first year from `year` on in which the cup is held; nothing when it is never held again.
std::optional<int> nextCupYear(const CupVO& cup, int year);

// The hint for a cup not held in `year`: its next edition, or that none is scheduled. The cup's
// name is inserted as it is written.
std::string noCupHint(const CupVO& cup, int year);

}  // namespace brv::CupEdition
