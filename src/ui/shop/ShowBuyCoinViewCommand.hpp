#pragma once
// Opens the shop on its coins and gems tab (gem packs first when asked), the way every screen
// that finds a balance short sends the player to buy. Nothing opens while a screen slides in or
// while a screen that must not be left is open; over the match-day result screens a hint says
// why. An open shop switches to that tab. During a match the shop offers only that tab.

namespace brv {

class ShowBuyCoinViewCommand {
public:
    static constexpr int kCoinsAndGemsTab = 2;

    // Whether a shop is open afterwards; backToReplayView makes the shop return to the replay
    // list when it closes.
    bool excute(bool backToReplayView, bool gemFirst);

    // The screens over which the shop cannot open at all, and those over which it is refused
    // with a hint.
    static bool blocked();
    static bool refusedWithHint();
};

}  // namespace brv
