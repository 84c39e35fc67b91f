#pragma once
// Differences between two team lists of a league, by id.

#include <vector>

namespace brv {

class SetTeamsUtil {
public:
    // The ids of oldTeams missing from newTeams, in oldTeams order.
    static std::vector<int> getRemovedTeams(const std::vector<int>& oldTeams,
                                            const std::vector<int>& newTeams);
    // The ids of newTeams missing from oldTeams, in newTeams order.
    static std::vector<int> getAddedTeams(const std::vector<int>& oldTeams,
                                          const std::vector<int>& newTeams);
};

}  // namespace brv
