#pragma once
// Records one played match of a cup into both teams' cup records, as a match of the cup's
// current round.

#include "data/career/CupStatusVO.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

class UpdateCupStatusCommand {
public:
    void excute(const MatchResult& result, CupStatusVO& vo);
};

}  // namespace brv
