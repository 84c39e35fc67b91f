#pragma once
// One owned item with its use counters: rounds used against its allowance, all rounds it was in
// use, and the local-clock seconds of its purchase and last use.

#include <functional>

namespace brv {

class ItemVO;

struct BoughtItemVO {
    // Local-clock seconds now, the same count as the clock service's local time (seconds since
    // 1970 on the device's wall clock); tests put in a clock of their own.
    static std::function<double()> nowLocalSeconds;

    int itemID = 0;
    double lastUseSeconds = 0.0;
    int usedRounds = 0;
    int totalUsedRounds = 0;  // not reduced by free extensions
    double startTime = 0.0;   // bought or renewed

    // The configured item, or null for an id the item tables do not hold.
    const ItemVO* item() const;
    bool useRoundsExpire() const;
    bool useTimeExpire() const;
    int leftRounds() const;
    double leftTime() const;  // seconds
    // Out of rounds, or of time for an item without a round allowance; an item with neither
    // allowance (or unknown to the tables) never expires.
    bool expired() const;

    bool operator==(const BoughtItemVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(itemID, lastUseSeconds, usedRounds, totalUsedRounds, startTime);
    }
};

}  // namespace brv
