#pragma once
// The player's totals over his whole career, league and cups, with the difficulty of each
// season played and of each title won. Built on demand.

#include <algorithm>
#include <vector>

namespace brv {

struct TotalLeagueRecordInfo {
    int goals = 0;
    int assists = 0;
    int matchs = 0;
    std::vector<int> leagueLevels;        // the stored difficulty of each season
    std::vector<int> championLevelList;   // one difficulty per league or cup title
    std::vector<int> topScorerLevelList;  // one difficulty per leading-scorer title
    std::vector<int> teamOrders;          // final league place of each season

    int champions() const { return static_cast<int>(championLevelList.size()); }
    int topScorers() const { return static_cast<int>(topScorerLevelList.size()); }
    int bestLeagueLevel() const {
        int best = 1;
        for (int level : leagueLevels) best = std::max(best, level);
        return best;
    }
};

}  // namespace brv
