#pragma once
// An item that unlocks something for good or for a while: no adverts, no energy limit, faster
// energy refill or a goal celebration. Named and pictured after its first set flag.

#include <string>

namespace brv {

class OtherItemVO {
public:
    bool noAds = false;
    bool noEnergyLimit = false;
    bool energyRecoverFast = false;
    bool cele1 = false;  // a goal celebration, chosen through the career's celeAni
    int id = 0;
    int coins = 0;
    int gems = 0;
    std::string productID;
    bool canUnEquip = false;

    std::string name() const;
    std::string desc() const;
    std::string icon() const;
};

}  // namespace brv
