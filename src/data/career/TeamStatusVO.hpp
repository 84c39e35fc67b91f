#pragma once
// One team's record in one league season or one cup: goals, results, the goals and assists of
// each of its computer players, and one score per played match.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

#include "data/career/SimpleRoundRecords.hpp"

namespace brv {

struct TeamStatusVO {
    int id = 0;
    int goals = 0;
    int beGoals = 0;  // conceded
    int win = 0;
    int lose = 0;
    int draw = 0;
    int playedRound = 0;
    std::vector<int> aiPlayerGoals;   // one counter per attacker of the team, in list order
    std::vector<int> aiPlayerAssits;  // one counter per midfielder of the team
    std::vector<SimpleRoundRecords> simpleRoundRecords;
    std::string leagueIndex;  // of a league record
    int cupID = 0;            // of a cup record

    int points() const { return win * 3 + draw; }

    bool operator==(const TeamStatusVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(id, goals, beGoals, win, lose, draw, playedRound, aiPlayerGoals, aiPlayerAssits,
           simpleRoundRecords, leagueIndex, cupID);
    }
};

}  // namespace brv
