#pragma once
// TODO: taken over by the standings. One entry of a scorer list.

#include <string>

namespace brv {

struct PlayerScoreVO {
    std::string name;
    int team = 0;
    int goals = 0;
    bool isPlayer = false;
};

}  // namespace brv
