#pragma once
// The base of the items a career can own: shoes (ids below 100) and boosts (100 and above).
// A career refers to them by id; the records are read-only and shared by every caller.

#include <string>

namespace brv {

class ItemVO {
public:
    static constexpr int SHOES = 1;
    static constexpr int BOOST = 2;
    static constexpr int PACK = 3;
    static constexpr int kFirstBoostId = 100;

    virtual ~ItemVO() = default;

    int coins = 0;  // price in coins, 0 = not sold for coins
    int gems = 0;   // price in gems, 0 = not sold for gems
    int id = 0;
    std::string productID;      // store product id, empty when none
    int totalRounds = 0;        // life in league rounds, 0 = not limited by rounds
    double totalSeconds = 0.0;  // life in seconds of device time, 0 = not limited by time
    // Use slot: putting an item into use takes out the first item in use of the same slot
    // that canUseOnlyOne.
    int useType = 0;

    virtual std::string name() const { return {}; }
    virtual std::string icon() const { return {}; }
    virtual int type() const { return 0; }
    virtual bool canUseOnlyOne() const { return false; }
};

}  // namespace brv
