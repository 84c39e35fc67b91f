#pragma once
// The order of the shop's shoes and boosts, by where the shop was opened from. Shoes: those
// that raise a skill first when opened from the skill screen, then shoes in use (last instead
// when asked), owned ones, time-limited ones, the cheaper of two, lower ids. Boosts: coaches
// before agents, except from the pre-match agent slot; within each, those in use first.

#include <vector>

namespace brv {

class ShoesVO;
class BoostVO;

class ShopOrder {
public:
    struct Shoes {
        bool skillFirst = false;  // opened from the skill screen
        bool inUseLast = false;   // opened from the pre-match item list
    };
    struct Boosts {
        bool agentFirst = true;
        bool fromPreMatch = false;  // with agentFirst: the pre-match agent slot
    };

    // Sorted in place, stably, against the loaded career (none: by price and id alone).
    static void sortShoes(std::vector<const ShoesVO*>& shoes, Shoes how);
    static void sortBoosts(std::vector<const BoostVO*>& boosts, Boosts how);

    // The key of a when compared with b; the lower key comes first.
    static int shoesKey(const ShoesVO& a, const ShoesVO& b, Shoes how);
    static int boostKey(const BoostVO& boost, Boosts how);
};

}  // namespace brv
