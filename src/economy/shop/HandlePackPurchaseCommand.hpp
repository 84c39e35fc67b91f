#pragma once
// Grants the fixed contents of the store's pack to the loaded career: gems, coins, a coach
// boost and three pairs of shoes for some rounds each (all put in use), no adverts and fast
// energy refill. One background save; the shop rows hear onBuyPack a moment later.

#include <array>
#include <string>

namespace brv {

class HandlePackPurchaseCommand {
public:
    struct Rounds {
        int itemID;
        int rounds;
    };
    static constexpr int kGems = 250;
    static constexpr int kCoins = 15000;
    static constexpr Rounds kBoost{202, 5};
    static constexpr std::array<Rounds, 3> kShoes{{{17, 10}, {12, 10}, {16, 10}}};
    static constexpr float kRedrawDelay = 0.1f;  // game seconds before onBuyPack

    // The product id is not looked at: there is one pack.
    void excute(const std::string& productID);
};

}  // namespace brv
