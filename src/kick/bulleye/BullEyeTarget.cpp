/*
 * Builds targets as a pair of objects: an outer one that is placed and scaled, and a "bullEye"
 * child that holds the components. The numbered targets and the trail's targets both come from
 * make; build then adds a height class and a place in the goal, and buildTrail a looser hit rule.
 */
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
    // Numbers out of range take the nearest target: 0 gives target 1 and 9 gives target 6.
    return kPlaces[static_cast<size_t>(std::clamp(number, 1, 6) - 1)];
}

GameObject* BullEyeTarget::build(int number, GameObject* parent) {
    const Place p = place(number);
    BullEye* eye = make(std::to_string(number), number, parent);
    eye->height = p.height;
    GameObject* target = eye->gameObject().parent();
    const glm::vec3 door = GameConfig::doorPos;
    // Number 2 hangs 1.9 m to the +x side of the goal's centre, 1.5 m up and 0.2 m before the
    // line.
    target->transform().setPosition({door.x + p.at.x, p.at.y, door.z - kBeforeLine});
    return target;
}

GameObject* BullEyeTarget::buildTrail(GameObject* parent) {
    BullEye* eye = make(kTrailName, kTrailPicture, parent);
    eye->canbeHitWhenNotGoal = true;
    // Callers get the outer object, the one to move and scale; scaling the child instead would
    // lose its kDiameter.
    return eye->gameObject().parent();
}

BullEye* BullEyeTarget::make(const std::string& name, int picture, GameObject* parent) {
    // Comes before setMesh below, which asks for the card by its name.
    KickMeshes::registerAll(Engine::current().render());
    GameObject* target = GameObject::create(name, parent);
    GameObject* eye = GameObject::create("bullEye", target);
    // The card faces +z; the kicker looks along +z, so it is turned round to face him.
    eye->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    eye->transform().setLocalScale(glm::vec3(kDiameter));
    auto* image = eye->addComponent<MeshRenderer>();
    image->setMesh(KickMeshes::kCard);
    image->setCastShadows(false);
    auto* mat = eye->addComponent<BullEyeMatSet>();
    // Only filled in here; BullEyeMatSet puts it on the renderer when it starts.
    mat->normalMat.texture = "bulleye/" + std::to_string(picture) + ".svg";
    mat->normalMat.transparent = true;
    auto* trigger = eye->addComponent<SphereCollider>();
    // A radius of 0.5 on a child scaled to 0.5 is 0.25 m, or 0.4 m once the outer object is at
    // 1.6.
    trigger->setRadius(0.5f);  // of the eye's scale: the picture's disc
    trigger->setIsTrigger(true);
    eye->addComponent<BullEyeShadow>();
    return eye->addComponent<BullEye>();
}

}  // namespace brv
