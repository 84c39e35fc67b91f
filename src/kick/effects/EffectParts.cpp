/*
 * Stateless helpers for burst effects: build the parts once, then each frame ask whether a part's
 * phase is running and how far along it is.
 */
#include "kick/effects/EffectParts.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/scene3d/MeshRenderer.hpp"

namespace brv {

Material EffectParts::glowing(glm::vec4 color, bool transparent) {
    Material m;
    m.color = color;
    m.unlit = true;
    m.transparent = transparent;
    return m;
}

MeshRenderer* EffectParts::part(const char* name, GameObject* parent, const char* mesh,
                                const Material& m) {
    auto* r = GameObject::create(name, parent)->addComponent<MeshRenderer>();
    r->setMesh(mesh);
    r->setMaterial(m);
    r->setCastShadows(false);
    return r;
}

// Ages past the end stay at 1 and negative ones at 0; the length must be above zero.
float EffectParts::progress(float age, float seconds) {
    return std::clamp(age / seconds, 0.0f, 1.0f);
}

// The end is exclusive: at age == seconds the part is already hidden.
bool EffectParts::during(MeshRenderer* r, float age, float seconds) {
    if (!r) return false;
    const bool on = age < seconds;
    r->gameObject().setActive(on);
    return on;
}

}  // namespace brv
