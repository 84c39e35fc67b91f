/*
 * Both differences come from one helper that keeps the ids of its first list missing from the
 * second; swapping the arguments turns removed into added.
 */
#include "career/league/SetTeamsUtil.hpp"

#include <algorithm>

namespace brv {

namespace {
// Order is kept and an id repeated in the first list is repeated in the result.
std::vector<int> missingFrom(const std::vector<int>& from, const std::vector<int>& in) {
    std::vector<int> out;
    for (int id : from)
        if (std::find(in.begin(), in.end(), id) == in.end()) out.push_back(id);
    return out;
}
}  // namespace

std::vector<int> SetTeamsUtil::getRemovedTeams(const std::vector<int>& oldTeams,
                                               const std::vector<int>& newTeams) {
    return missingFrom(oldTeams, newTeams);
}

std::vector<int> SetTeamsUtil::getAddedTeams(const std::vector<int>& oldTeams,
                                             const std::vector<int>& newTeams) {
    return missingFrom(newTeams, oldTeams);
}

}  // namespace brv
