#pragma once
// How long an item lasts, as the shop words it: for one on offer its whole allowance
// ("canUseRounds", "canUseTime" or "neverExpire"), for an owned one what is left ("leftRounds",
// "leftTime" or "neverExpire"). A count of one match takes the singular text ("leftRound",
// "addRound").

#include <string>

namespace brv {

class ItemVO;
struct BoughtItemVO;

class ItemLifeText {
public:
    static std::string offer(const ItemVO& item);
    static std::string left(const BoughtItemVO& owned, const ItemVO& item);
    // The matches an award or a pack adds to an item: "+5 matches", "+1 match".
    static std::string addedRounds(int count);
    // Only a time-limited item's text changes by itself (each second).
    static bool ticks(const ItemVO& item) { return !roundLimited(item) && timeLimited(item); }
    static bool roundLimited(const ItemVO& item);
    static bool timeLimited(const ItemVO& item);
};

}  // namespace brv
