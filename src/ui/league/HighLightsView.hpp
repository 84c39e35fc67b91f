#pragma once
// TODO: the highlights of the running match: the replays of the player's shots and the scorers
// of both teams. Not built yet: create opens nothing and returns null.

#include <vector>

#include "data/match/LeagueReplayData.hpp"
#include "data/match/MatchResult.hpp"
#include "engine/core/Component.hpp"

namespace brv {

class HighLightsView : public Component {
public:
    static HighLightsView* create(const std::vector<LeagueReplayData>& /*replays*/,
                                  const MatchResult& /*result*/) {
        return nullptr;
    }
};

}  // namespace brv
