#pragma once
// One downloaded event: a single match between two configured teams, open until the end of its
// closing day on the server clock, paying coins and experience for a win and costing gems to
// play. The events table reads them from the events file; an event match carries its event.

#include <string>

namespace brv {

struct EventVO {
    static constexpr int kDefaultCostGems = 2;

    std::string id;  // won events are recorded under it
    std::string name;
    int team1 = 0;                    // home
    int team2 = 0;                    // away
    std::string endDate;              // closing day, "year.month.day"
    int awardCoins = 0;               // paid for a win, at most 3000
    int costGems = kDefaultCostGems;  // 0 or less: free to play
    bool haveET = false;              // a draw goes to extra time
    int exp = 0;                      // paid for a win, at most 500
    double endSeconds = 0.0;          // closing moment, server seconds since 1970-01-01
};

}  // namespace brv
