#pragma once
// One entry of an assister list; goals stay 0.

#include "career/standings/PlayerScoreVO.hpp"

namespace brv {

struct PlayerAssitVO : PlayerScoreVO {
    int assits = 0;
};

}  // namespace brv
