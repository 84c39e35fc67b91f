#pragma once
// The player's goals and assists over a list of his match records.

#include <vector>

#include "data/career/RoundRecords.hpp"

namespace brv {

inline int sumGoals(const std::vector<RoundRecords>& records) {
    int sum = 0;
    for (const RoundRecords& r : records) sum += r.playerGoals;
    return sum;
}

inline int sumAssists(const std::vector<RoundRecords>& records) {
    int sum = 0;
    for (const RoundRecords& r : records) sum += r.assist;
    return sum;
}

}  // namespace brv
