#pragma once
// Opens the shop on its coins and gems tab (gems first when asked), the way every screen that
// finds a balance short sends the player to buy. Nothing opens while a screen slides in.

namespace brv {

class ShowBuyCoinViewCommand {
public:
    static constexpr int kCoinsAndGemsTab = 2;

    // Whether a shop is open afterwards; backToReplayView makes the shop return to the replay
    // list when it closes.
    bool excute(bool backToReplayView, bool gemFirst);
};

}  // namespace brv
