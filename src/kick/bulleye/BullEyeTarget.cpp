#include "kick/bulleye/BullEyeTarget.hpp"

#include <array>
#include <string>

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/bulleye/BullEye.hpp"
#include "kick/bulleye/BullEyeMatSet.hpp"
#include "kick/bulleye/BullEyeShadow.hpp"
#include "kick/effects/KickMeshes.hpp"

namespace brv {

namespace {
// Inside the 7.8 x 3 m mouth with room for the target at scale 1.6 (0.8 m across).
constexpr std::array<BullEyeTarget::Place, 6> kPlaces = {{
    {{2.9f, 0.7f}, 1},
    {{1.9f, 1.5f}, 2},
    {{2.9f, 2.3f}, 3},
    {{-2.9f, 0.7f}, 1},
    {{-1.9f, 1.5f}, 2},
    {{-2.9f, 2.3f}, 3},
}};
}  // namespace

BullEyeTarget::Place BullEyeTarget::place(int number) {
    return kPlaces[static_cast<size_t>(std::clamp(number, 1, 6) - 1)];
}

GameObject* BullEyeTarget::build(int number, GameObject* parent) {
    KickMeshes::registerAll(Engine::current().render());
    const Place p = place(number);
    GameObject* target = GameObject::create(std::to_string(number), parent);
    const glm::vec3 door = GameConfig::doorPos;
    target->transform().setPosition({door.x + p.at.x, p.at.y, door.z - kBeforeLine});

    GameObject* eye = GameObject::create("bullEye", target);
    // The card faces +z; the kicker looks along +z, so it is turned round to face him.
    eye->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    eye->transform().setLocalScale(glm::vec3(kDiameter));
    auto* picture = eye->addComponent<MeshRenderer>();
    picture->setMesh(KickMeshes::kCard);
    picture->setCastShadows(false);
    auto* mat = eye->addComponent<BullEyeMatSet>();
    mat->normalMat.texture = "bulleye/" + std::to_string(number) + ".svg";
    mat->normalMat.transparent = true;
    auto* trigger = eye->addComponent<SphereCollider>();
    trigger->setRadius(0.5f);  // of the eye's scale: the picture's disc
    trigger->setIsTrigger(true);
    eye->addComponent<BullEye>()->height = p.height;
    eye->addComponent<BullEyeShadow>();
    return target;
}

}  // namespace brv
