#pragma once
// What an other item gives the loaded career, however it was had (bought in the shop or granted
// by the store): no adverts, a day without the energy limit, faster energy refill or a goal
// celebration. Every flag of the item applies. Nothing is saved here; the caller saves once.

namespace brv {

class OtherItemVO;

class OtherItemGoods {
public:
    static constexpr int kUnlimitedEnergyBonus = 6;  // points added when the day starts

    // Gives every unlock the item's flags name to the loaded career. Whether anything was
    // given: an item with no flag, or no career, gives nothing.
    static bool apply(const OtherItemVO& item);
    // Whether the loaded career already holds everything the item gives, so that buying it
    // again would add nothing. An unlimited-energy day counts as held while it runs.
    static bool held(const OtherItemVO& item);
    // Whether the loaded career owns the celebration with this id.
    static bool ownsCelebration(int id);
    // Whether the item names any goods at all.
    static bool givesAnything(const OtherItemVO& item);
    // No adverts for good: the stored flag, and interstitials off at once.
    static void removeAds();
    // A day without the energy limit from now on the device clock, cross-checked on the server
    // clock when that is synchronised, with a full bar on top.
    static void startUnlimitedEnergy();
};

}  // namespace brv
