#pragma once
// One owned item with its use counters: rounds used against its allowance, all rounds it was in
// use, and the local-clock seconds of its purchase and last use.

namespace brv {

struct BoughtItemVO {
    int itemID = 0;
    double lastUseSeconds = 0.0;
    int usedRounds = 0;
    int totalUsedRounds = 0;  // not reduced by free extensions
    double startTime = 0.0;   // bought or renewed

    bool operator==(const BoughtItemVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(itemID, lastUseSeconds, usedRounds, totalUsedRounds, startTime);
    }
};

}  // namespace brv
