/*
 * Turns a figure's side and role into a kit number, then looks up a material for each body part in
 * the shared KitBook. The kit is chosen in refreshView, while forceSetclothID skips that choice
 * and goes straight to wearClothes.
 */
#include "kick/visual/ClothManager.hpp"

#include "base/log/Log.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/FigureLook.hpp"
#include "kick/visual/KitBook.hpp"

namespace brv {

namespace {
// Registers a reset that puts the replay kits back to the struct's defaults, 1 and 2.
const bool g_reset = GlobalState::add("ReplayKits", [] { ReplayKits::current() = {}; });
}  // namespace

ReplayKits& ReplayKits::current() {
    static ReplayKits kits;
    return kits;
}

int ClothManager::kitFor(bool isFriend, bool isKeeper) {
    // Keepers are settled before the replay test, so a recording's two kits reach outfield players
    // only.
    if (isKeeper) return GameSession::keeperCloth;
    if (GameSession::isReplay)
        return isFriend ? ReplayKits::current().kit1 : ReplayKits::current().kit2;
    int chosen = isFriend ? LeagueClothesSession::myKit : LeagueClothesSession::enemeyKit;
    if (chosen >= 1) return chosen;
    return isFriend ? LeagueClothesSession::kDefaultMyKit : LeagueClothesSession::kDefaultEnemeyKit;
}

std::string ClothManager::GetMatName(std::string_view part) {
    if (part == "upArmLeft" || part == "upArmRight") return "upArm";
    if (part == "upLegLeft" || part == "upLegRight") return "upLeg";
    if (part == "downLegLeft" || part == "downLegRight") return "downLeg";
    // The head, the body and the two lower arms keep their own names, so downArmLeft and
    // downArmRight look up separate materials.
    return std::string(part);
}

void ClothManager::refreshView() {
    const FigureLook* look = gameObject().getComponentInParent<FigureLook>();
    const APlayer* player = gameObject().getComponentInParent<APlayer>();
    // An APlayer above the model outranks a FigureLook; with neither, the figure is dressed as an
    // opposing outfield player.
    bool isFriend = player ? player->isFriend() : look && look->isFriend;
    bool isKeeper = player ? player->isKeeper : look && look->isKeeper;
    clothID = kitFor(isFriend, isKeeper);
    wearClothes();
}

void ClothManager::forceSetclothID(int id) {
    clothID = id;
    wearClothes();
}

void ClothManager::wearClothes() {
    const KitBook& book = KitBook::shared();
    if (!book.kit(clothID))
        log::error("kits: no kit {}; the figure wears the default skin", clothID);
    const FigureLook* look = gameObject().getComponentInParent<FigureLook>();
    for (const char* part : parts) {
        GameObject* child = gameObject().childByName(part);
        // The order of the parts matters here: without downArmLeft, the head, body and upArmLeft
        // are dressed and the six parts after it are left as they were.
        if (!child) return;  // a model without the part is dressed up to it
        std::string path = "clothes/" + std::to_string(clothID) + "/" + GetMatName(part);
        auto found = book.find(path);
        if (!found) found = book.find(KitBook::kFallback);
        auto* mesh = child->getComponent<MeshRenderer>();
        if (!found || !mesh) continue;
        // A copy, so tinting it with this figure's skin colour leaves the book's entry unchanged
        // for other figures.
        Material m = found->material;
        if (found->skin && look) m.color = look->skin;
        mesh->setMaterial(m);
    }
}

}  // namespace brv
