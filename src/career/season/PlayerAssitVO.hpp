#pragma once
// TODO: taken over by the standings. One entry of an assister list.

#include "career/season/PlayerScoreVO.hpp"

namespace brv {

struct PlayerAssitVO : PlayerScoreVO {
    int assits = 0;
};

}  // namespace brv
