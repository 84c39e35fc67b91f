#pragma once
// TODO: the scorer and assister boards of the competition screen. Not built yet: create opens
// nothing and returns null, and the competition screen shows no board under those tabs.

#include <string>

#include "ui/league/ALeagueLeaderBoard.hpp"

namespace brv {

class ScorerAndAssisterLeaderBoardView : public ALeagueLeaderBoard {
public:
    static ScorerAndAssisterLeaderBoardView* create(const std::string& /*leagueIndex*/,
                                                    int /*cupID*/, bool /*forScorer*/) {
        return nullptr;
    }
};

}  // namespace brv
