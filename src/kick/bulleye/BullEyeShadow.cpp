/*
 * Makes a dark disc on start and moves it under the target after each update. The disc is an
 * object of its own and not a child of the target, so its place, its visibility and its end are
 * all handled here through _shadow.
 */
#include "kick/bulleye/BullEyeShadow.hpp"

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {

namespace {
constexpr float kDarkness = 0.45f;
constexpr float kDiscWidth = 0.5f;       // metres at target scale 1, the picture's diameter
constexpr float kDiscThickness = 0.01f;  // metres
}  // namespace

void BullEyeShadow::start() {
    if (GameConfig::useDynamicShadow) {
        // Only this component goes; _shadow stays empty, so the other methods do nothing.
        engine().destroy(this);
        return;
    }
    GameObject* s = GameObject::create("bullEyeShadow");
    // A flat oval: the target's width across, half of it along the ground.
    GameObject* disc = GameObject::create("disc", s);
    disc->transform().setLocalScale({kDiscWidth, kDiscThickness, 0.5f * kDiscWidth});
    auto* r = disc->addComponent<MeshRenderer>();
    r->setMesh("#cylinder");
    Material m;
    m.color = {0.0f, 0.0f, 0.0f, kDarkness};
    m.unlit = true;
    m.transparent = true;
    r->setMaterial(m);
    r->setCastShadows(false);
    _shadow = s;
    // Places the disc at once, so it does not wait at the origin for the first late update.
    lateUpdate();
}

void BullEyeShadow::setShadowEnable(bool on) {
    // An enable that comes before start finds the handle empty and does nothing.
    if (GameObject* s = _shadow.get()) s->setActive(on);
}

void BullEyeShadow::lateUpdate() {
    GameObject* s = _shadow.get();
    const GameObject* parent = gameObject().parent();
    if (!s || !parent) return;
    const glm::vec3 at = parent->transform().position();
    s->transform().setPosition({at.x, kGroundY, at.z + offsetZ});
    // Only the width follows the target: at scale 1.6 it is 0.8 * 1.6 * 0.5 = 0.64 m, while the
    // depth stays 0.25 m.
    s->transform().setLocalScale({kWidthShare * parent->transform().localScale().x, 1.0f, 1.0f});
}

void BullEyeShadow::onDestroy() {
    if (GameObject* s = _shadow.get()) engine().destroy(s);
}

}  // namespace brv
