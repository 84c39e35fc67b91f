#include "kick/visual/ClothManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/figure/APlayer.hpp"
#include "kick/visual/FigureLook.hpp"
#include "kick/visual/KitBook.hpp"

namespace brv {

KitChoice& KitChoice::current() {
    static KitChoice choice;
    return choice;
}

std::string ClothManager::GetMatName(std::string_view part) {
    if (part == "upArmLeft" || part == "upArmRight") return "upArm";
    if (part == "upLegLeft" || part == "upLegRight") return "upLeg";
    if (part == "downLegLeft" || part == "downLegRight") return "downLeg";
    return std::string(part);
}

void ClothManager::refreshView() {
    const FigureLook* look = gameObject().getComponentInParent<FigureLook>();
    const APlayer* player = gameObject().getComponentInParent<APlayer>();
    const KitChoice& k = KitChoice::current();
    bool isFriend = player ? player->isFriend() : look && look->isFriend;
    bool isKeeper = player ? player->isKeeper : look && look->isKeeper;
    if (k.replay)
        clothID = isFriend ? k.replayKit1 : k.replayKit2;
    else
        clothID = isFriend ? k.myKit : k.enemyKit;
    if (isKeeper) clothID = k.keeperCloth;
    wearClothes();
}

void ClothManager::forceSetclothID(int id) {
    clothID = id;
    wearClothes();
}

void ClothManager::wearClothes() {
    const KitBook& book = KitBook::shared();
    const FigureLook* look = gameObject().getComponentInParent<FigureLook>();
    for (const char* part : parts) {
        GameObject* child = gameObject().childByName(part);
        if (!child) return;  // a model without the part is dressed up to it
        std::string path = "clothes/" + std::to_string(clothID) + "/" + GetMatName(part);
        auto found = book.find(path);
        if (!found) found = book.find(KitBook::kFallback);
        auto* mesh = child->getComponent<MeshRenderer>();
        if (!found || !mesh) continue;
        Material m = found->material;
        if (found->skin && look) m.color = look->skin;
        mesh->setMaterial(m);
    }
}

}  // namespace brv
