/*
 * Builds an arrow object and keeps it over a figure from frame to frame. The start places it and
 * begins the growth; each update then follows the figure, or destroys the marker if the figure is
 * gone. Derived kinds supply the height and the facing, and may replace the hide condition, which
 * is asked until it first holds.
 */
#include "kick/ball/BallTargetMarker.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene3d/Camera.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/session/GameSession.hpp"
#include "kick/visual/MeshBuilder.hpp"

namespace brv {

namespace {

constexpr const char* kMesh = "kick/targetArrow";
constexpr float kStartScale = 0.02f;
constexpr float kEndScale = 0.01f;
constexpr float kFlat = 0.00001f;

// A flat arrow pointing down, its tip at the origin: a head and a shaft, bright yellow.
MeshData arrowMesh() {
    MeshBuilder b({1.0f, 0.85f, 0.1f, 1});
    b.taperedBox(0.0f, {0.02f, 0.04f}, 0.45f, {0.38f, 0.04f});
    b.box({0, 0.8f, 0}, {0.14f, 0.35f, 0.04f});
    return b.data();
}

}  // namespace

GameObject* BallTargetMarker::build(const std::string& name) {
    RenderBackend& render = Engine::current().render();
    // The mesh is registered once under a fixed name, and later markers refer to it by that name.
    if (render.firstUse("targetMarker")) render.registerMesh(kMesh, arrowMesh());
    GameObject* marker = GameObject::create(name);
    auto* mesh = marker->addComponent<MeshRenderer>();
    mesh->setMesh(kMesh);
    Material m;
    m.vertexColors = true;
    m.unlit = true;
    mesh->setMaterial(m);
    mesh->setCastShadows(false);
    return marker;
}

bool BallTargetMarker::shouldHide() const {
    return GameSession::instance && GameSession::instance->isEnd;
}

void BallTargetMarker::start() {
    place();
    transform().setLocalScale(glm::vec3(kStartScale));
    // OutBack overshoots, so the arrow swells a little past full size before it settles at 1.
    tweenFromTo<glm::vec3>(this, glm::vec3(kStartScale), glm::vec3(1.0f), kGrowSeconds,
                           [this](glm::vec3 s) { transform().setLocalScale(s); })
        .ease(Ease::OutBack);
}

void BallTargetMarker::update() {
    if (!targetTrans) {
        engine().destroy(&gameObject());
        return;
    }
    place();
    if (_end || !shouldHide()) return;
    // Latched so that the shrink is started once; without it each further update would add another
    // tween. The marker still follows its figure while shrinking.
    _end = true;
    tweenTo<glm::vec3>(
        this, [this] { return transform().localScale(); },
        [this](glm::vec3 s) { transform().setLocalScale(s); }, glm::vec3(kEndScale), kShrinkSeconds)
        .ease(Ease::InBack)
        .onComplete([this] { engine().destroy(&gameObject()); });
}

void BallTargetMarker::place() {
    const GameObject* figure = targetTrans.get();
    if (!figure) return;
    transform().setPosition(figure->transform().position() + glm::vec3(0, height(), 0));
    const Camera* cam = Camera::main();
    if (!cam) return;
    glm::vec3 face = facing(cam->transform().position(), cam->transform().forward());
    // Dropping the vertical part keeps the arrow upright however steeply the camera looks. If
    // almost nothing horizontal is left there is no direction to turn to, and the last rotation
    // stays.
    face.y = 0.0f;
    if (glm::length(face) > kFlat) transform().setRotation(Transform::lookRotation(face));
}

}  // namespace brv
