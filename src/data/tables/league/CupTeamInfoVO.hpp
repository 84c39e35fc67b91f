#pragma once
// One qualification entry of a club cup: the clubs finishing from minOrder to maxOrder
// (1 = champion) of one league take part.

#include <string>

namespace brv {

struct CupTeamInfoVO {
    std::string leagueDex;
    int maxOrder = 0;
    int minOrder = 0;
};

}  // namespace brv
