/*
 * Keeps a separate disc object under its owner: start creates it and place moves it after every
 * update. place drops the owner's position onto the ground, then placeDot sizes and fades the disc
 * by height, or placeCapsule stretches it along the owner's lean. Both rely on place having
 * checked that the disc exists.
 */
#include "kick/visual/SimpleShadow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "kick/visual/FigureMeshes.hpp"

namespace brv {
namespace {
constexpr float kLift = 0.01f;  // above the turf, so the disc never flickers into it
}

void SimpleShadow::start() {
    // A ball may cast its shadow before any figure has brought the meshes.
    FigureMeshes::registerWith(engine().render());
    GameObject* s = engine().createObject(gameObject().name() + "_shadow");
    auto* mesh = s->addComponent<MeshRenderer>();
    mesh->setMesh(FigureMeshes::kShadowDisc);
    mesh->setCastShadows(false);
    shadow_ = s;
    tall_ = 1.45f;
    place();
}

void SimpleShadow::setShadowEnable(bool on) {
    if (GameObject* s = shadow_.get()) s->setActive(on);
}

// The disc is no child of the owner, so it has to be destroyed explicitly.
void SimpleShadow::onDestroy() {
    if (GameObject* s = shadow_.get()) engine().destroy(s);
}

void SimpleShadow::place() {
    GameObject* s = shadow_.get();
    if (!s) return;
    // Straight down onto the plane y = 0.
    glm::vec3 p = transform().position();
    glm::vec3 ground{p.x, kLift, p.z};
    if (isCapsule)
        placeCapsule(ground);
    else
        placeDot(ground);
}

void SimpleShadow::placeDot(glm::vec3 ground) {
    Transform& t = shadow_->transform();
    t.setPosition(ground);
    float h = std::abs(ground.y - transform().position().y);
    // Falls linearly with height: with maxHeight 20 the factor is 1 on the ground, 0.75 at 10 m
    // and 0.5 at 20 m.
    float f = 0.5f + 0.5f * std::min(1.0f, (maxHeight - h) / maxHeight);
    glm::vec3 scale(f * size);
    if (needUpdateRotation) {
        glm::vec3 e = t.eulerAngles();
        float yaw = transform().eulerAngles().y;
        t.setEulerAngles({e.x, yaw < 0 ? yaw + 360.0f : yaw, e.z});
        scale *= transform().localScale().x;
    }
    t.setLocalScale(scale);
    // The material is rewritten only when the fade has moved by 0.01 or more; position and scale
    // are already set by then.
    if (std::abs(f - shownFade_) < 0.01f) return;
    shownFade_ = f;
    if (auto* mesh = shadow_->getComponent<MeshRenderer>()) {
        Material m = mesh->material();
        m.vertexColors = true;
        m.transparent = true;
        m.unlit = true;
        m.color = {1, 1, 1, f * darkness};
        mesh->setMaterial(m);
    }
}

void SimpleShadow::placeCapsule(glm::vec3 ground) {
    Transform& t = shadow_->transform();
    glm::vec3 up = transform().up();
    glm::vec3 lean{up.x, 0, up.z};
    t.setPosition(ground + lean);
    // Upright gives 1.2 times size along x; lying flat, with a lean of length 1, gives 2.4 times.
    t.setLocalScale(glm::vec3((glm::length(lean) + 1.0f) * 1.2f, 1, 1) * size);
    // Below a lean of length 0.1 the direction means little, so the last rotation stays.
    if (glm::dot(lean, lean) > 0.01f) {
        t.setRotation(Transform::lookRotation(lean) * Transform::fromEuler({0, 90, 0}));
    }
}

}  // namespace brv
