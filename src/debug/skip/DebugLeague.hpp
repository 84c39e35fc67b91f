#pragma once
// The debug strip of the career hub: buttons that play the career forward without the player
// (one week, or week after week until pressed again) and top up his coins, experience and gems
// or spend an energy point. It sits on the hub's object beside the hub and a match skipper;
// the strip is shown only in a development or debug run.

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class SkipMatchComp;

class DebugLeague : public Component {
public:
    // The slot in the hub's template, hidden there, and the strip built into it when shown:
    // one button per action, named after it, under the slot's "buttons".
    static constexpr const char* kStrip = "Panel/debug";
    static constexpr const char* kTemplate = "ui/debug/HubDebugStrip";
    static constexpr int kCoins = 100;
    static constexpr int kExp = 500;
    static constexpr int kGems = 100;

    // One week forward behind the loading overlay: the player's match of the week is won by a
    // forced result, then the cup rounds of the new week without him are played and the hub is
    // redrawn. Ignored while a week is being closed or skipped; at the end of the last season
    // it opens the season's contract result instead, until its award is taken.
    void debugSkipMarch();
    // Starts skipping week after week, one request a frame, or stops it when it runs. It ends
    // by itself when no career is loaded or the league's last week is past.
    void debugSkipAllMarch();
    void debugAddCoin();
    void onAddExp();
    void onAddGem();
    // Spends one energy point and saves.
    void onAddEnergy();

    bool skippingAll() const { return _skipAllCor.has_value(); }
    // A week asked of the skipper is not over yet.
    bool skipping() const { return _skipping; }

protected:
    void awake() override;
    // A hub that goes while its week is on the way takes the overlay with it: the skipper on
    // the same object goes too and would never call back to close it.
    void onDestroy() override;

private:
    void buildButtons();
    void afterSkip();
    Routine skipAll();

    SkipMatchComp* _skiper = nullptr;
    std::optional<int> _skipAllCor;  // id of the running skip-all routine
    bool _skipping = false;
};

}  // namespace brv
