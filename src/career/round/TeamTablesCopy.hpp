#pragma once
// Copies of team records that share nothing with the originals, taken before a worker books
// into the originals so that a failed round can be undone.

#include <memory>
#include <string>
#include <vector>

#include "data/career/OrderedMap.hpp"
#include "data/career/TeamStatusVO.hpp"

namespace brv {

class TeamTablesCopy {
public:
    using List = std::vector<std::shared_ptr<TeamStatusVO>>;

    static List deepCopy(const List& list) {
        List copy;
        copy.reserve(list.size());
        for (const auto& team : list)
            copy.push_back(team ? std::make_shared<TeamStatusVO>(*team) : nullptr);
        return copy;
    }
    static OrderedMap<std::string, List> deepCopy(const OrderedMap<std::string, List>& tables) {
        OrderedMap<std::string, List> copy;
        for (const auto& [index, list] : tables) copy[index] = deepCopy(list);
        return copy;
    }
};

}  // namespace brv
