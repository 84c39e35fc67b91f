#pragma once
// One entry of a scorer list: a computer player or the player himself, with his team and goals.
// Built on demand, never saved.

#include <string>

namespace brv {

struct PlayerScoreVO {
    std::string name;
    int team = 0;
    int goals = 0;
    bool isPlayer = false;  // the player's own entry
};

}  // namespace brv
