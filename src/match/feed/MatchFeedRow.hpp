#pragma once
// One commentary row of the match feed: its line and how the row is to look.

#include <string>

#include "data/match/MatchEventVO.hpp"

namespace brv {

struct MatchFeedRow {
    MatchEventVO vo;  // the event as it stood when the row was made
    std::string desc;
    bool isGoalEvent = false;
    bool isMissEvent = false;
    bool isShootEvent = false;
    bool isPreshotEvent = false;
    bool isShield = false;       // shows the defence-boost shoes at work
    bool isAttackBoost = false;  // shows the attack-boost shoes at work
};

}  // namespace brv
