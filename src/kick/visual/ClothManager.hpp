#pragma once
// Dresses a figure model in a kit: each of the ten body-part children gets its kit material
// ("clothes/<kit>/<material>", else the default skin). Friends wear the kit chosen for the
// player's side, the others the opponent's, keepers the keeper's (always kit 0); a replay
// dresses both sides as it recorded them.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace brv {

// The kits a recording was made in, set by its playback before the scene starts.
struct ReplayKits {
    int kit1 = 1;  // the player's side
    int kit2 = 2;
    static ReplayKits& current();
};

class ClothManager : public Component {
public:
    static constexpr std::array<const char*, 10> parts = {
        "head",         "body",      "upArmLeft",   "downArmLeft", "upArmRight",
        "downArmRight", "upLegLeft", "downLegLeft", "upLegRight",  "downLegRight"};

    int clothID = 1;

    // Chooses the kit from the figure's side and dresses the model.
    void refreshView();
    // The kit a figure of that side wears in this attempt. A side whose kit is not chosen yet
    // (0) wears its default, never the keeper's.
    static int kitFor(bool isFriend, bool isKeeper);
    void forceSetclothID(int id);
    void wearClothes();
    static std::string GetMatName(std::string_view partName);

    void start() override { refreshView(); }
};

}  // namespace brv
