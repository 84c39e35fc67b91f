#pragma once
// Opens the shop on its boosts tab, from the top bar's experience bar: refused as the coins tab
// is, and also while a match runs (with a hint). An open shop switches to that tab.

namespace brv {

class ShowBuyExpViewCommand {
public:
    static constexpr int kBoostsTab = 1;

    // Whether a shop is open afterwards.
    bool excute();
};

}  // namespace brv
