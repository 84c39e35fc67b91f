#pragma once
// One finished season of a career, as kept in the career history.

#include <string>
#include <vector>

#include "data/career/RoundRecords.hpp"
#include "data/save/CupHistoryVO.hpp"

namespace brv {

struct HistroyVO {
    std::vector<RoundRecords> roundRecords;
    int team = 0;
    std::string playerName;
    int season = 0;
    int teamOrder = 0;  // final league position
    int diffculty = 1;
    int scorerOrder = 0;  // -1 when not among the scorers
    int assistOrder = 0;  // -1 when not among the assisters
    int bestTrainGoals = 0;
    int trainTimes = 1;
    int year = 0;
    int age = 0;
    int points = 0;
    std::string leagueIndex;
    bool finishContract = false;
    std::vector<CupHistoryVO> cupRecords;

    bool operator==(const HistroyVO&) const = default;

    template <class Fields>
    void fields(Fields& f) {
        f("roundRecords", roundRecords);
        f("team", team);
        f("playerName", playerName);
        f("season", season);
        f("teamOrder", teamOrder);
        f("diffculty", diffculty);
        f("scorerOrder", scorerOrder);
        f("assistOrder", assistOrder);
        f("bestTrainGoals", bestTrainGoals);
        f("trainTimes", trainTimes);
        f("year", year);
        f("age", age);
        f("points", points);
        f("leagueIndex", leagueIndex);
        f("finishContract", finishContract);
        f("cupRecords", cupRecords);
    }
};

}  // namespace brv
