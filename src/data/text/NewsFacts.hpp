#pragma once
// What the league news needs to know about the career after a league match: this season's
// league records of the player, the standings and the names. The career fills it from its
// record and tables; the news only reads it.

#include <string>
#include <vector>

namespace brv {

// One league match of the player this season.
struct NewsMatch {
    int playerGoals = 0;
    int playerAssists = 0;
    int points = 0;  // 3 won, 1 drawn, 0 lost
    int myTeamGoals = 0;
    int opponentGoals = 0;
};

struct NewsFacts {
    bool isLeague = true;            // the fixture just played is a league match
    std::vector<NewsMatch> records;  // this season's league matches, oldest first
    int round = 1;                   // the career's league week (the next to play)
    int seasonGoals = 0;             // the player's league goals this season
    int teamOrder = 0;               // the team's league position
    int assistOrder = 0;             // the player's place among the league's assisters
    bool isTopScorer = false;        // leads the league's scorers
    bool isTopScorerInTeam = false;  // leads the team's scorers
    bool isInDegrade = false;        // the team is in a relegation place
    int difficulty = 0;              // the career's difficulty
    int myTeam = 0;
    int opponentTeam = 0;  // of the last match; 0 before the first
    std::string playerName;
    int age = 0;
};

}  // namespace brv
