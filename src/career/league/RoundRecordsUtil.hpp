#pragma once
// The player's record of one played match, league or cup, from its result.

#include "data/career/RoundRecords.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

class RoundRecordsUtil {
public:
    // The player's figures and the score seen from mySide, with 3, 1 or 0 points.
    static RoundRecords fromResult(const MatchResult& r, int mySide, int round);
};

}  // namespace brv
