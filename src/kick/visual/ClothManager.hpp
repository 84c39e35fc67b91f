#pragma once
// Dresses a figure model in a kit: each of the ten body-part children gets its kit material
// ("clothes/<kit>/<material>", else the default skin). Friends wear the player's kit, the
// others the opponent's, keepers always kit 0; a replay dresses both sides as it recorded.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace brv {

// The kits of the attempt being played, set by the session before the scene starts.
struct KitChoice {
    int myKit = 1;
    int enemyKit = 2;
    int keeperCloth = 0;
    bool replay = false;
    int replayKit1 = 1;  // friends, in replay playback
    int replayKit2 = 2;
    static KitChoice& current();
};

class ClothManager : public Component {
public:
    static constexpr std::array<const char*, 10> parts = {
        "head",         "body",      "upArmLeft",   "downArmLeft", "upArmRight",
        "downArmRight", "upLegLeft", "downLegLeft", "upLegRight",  "downLegRight"};

    int clothID = 1;

    // Chooses the kit from the figure's side and dresses the model.
    void refreshView();
    void forceSetclothID(int id);
    void wearClothes();
    static std::string GetMatName(std::string_view partName);

    void start() override { refreshView(); }
};

}  // namespace brv
