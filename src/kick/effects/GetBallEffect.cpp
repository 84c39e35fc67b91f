/*
 * Makes a burst whose whole look is a function of its age. show() creates the object, builds the
 * parts and draws age 0, after which update() redraws from the clock each frame; no animation
 * state is kept between frames, only the birth time and the scale. Parts are held by handles and
 * skipped when gone.
 */
#include "kick/effects/GetBallEffect.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/tween/Ease.hpp"
#include "framework/time/DelayCall.hpp"
#include "kick/effects/EffectParts.hpp"
#include "kick/effects/KickMeshes.hpp"
#include "kick/session/KickSceneObjects.hpp"

namespace brv {

using P = EffectParts;

namespace {

constexpr const char* kRingTexture = "kick/getBallRing.svg";
constexpr float kFlashAlpha = 0.85f;
constexpr float kSparkDrop = 0.35f;  // metres a spark sinks by the end of its flight, scale 1
// Sparks leave alternately low and steep, so the burst reads round from any camera.
constexpr float kLowElevation = 15.0f;   // degrees above the horizontal
constexpr float kHighElevation = 50.0f;  // degrees
// The interface's coins, white and won colours.
constexpr glm::vec4 kSparkColors[] = {
    {1.0f, 0.773f, 0.192f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.18f, 0.835f, 0.451f, 1.0f}};

// Returns a unit vector. With ten sparks the heading advances 36 degrees a spark, so spark 0
// leaves toward +z at 15 degrees and spark 1 leaves 36 degrees round from it at 50.
glm::vec3 sparkDirection(int i) {
    const float turn = glm::radians(360.0f * float(i) / float(GetBallEffect::kSparks));
    const float rise = glm::radians(i % 2 == 0 ? kLowElevation : kHighElevation);
    return {std::cos(rise) * std::sin(turn), std::sin(rise), std::cos(rise) * std::cos(turn)};
}

}  // namespace

GameObject* GetBallEffect::show(glm::vec3 at, float scale) {
    // NaN, infinite, zero and negative scales all fall back to 1, since the scale multiplies every
    // size and distance below.
    if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
    // The ring uses the strip mesh, so the meshes are registered before build() asks for it.
    KickMeshes::registerAll(Engine::current().render());
    GameObject* object = GameObject::create(kName);
    object->transform().setPosition(at);
    auto* effect = object->addComponent<GetBallEffect>();
    effect->_scale = scale;
    effect->_bornAt = Engine::current().clock().time;
    effect->build();
    // Gives the parts their starting size and place at once instead of leaving them at their
    // defaults until the first update. It needs the scale set and the parts built.
    effect->draw(0.0f);
    Engine::current().destroy(object, kLifeSeconds);
    return object;
}

GameObject* GetBallEffect::showAtBall(float scale) {
    GameObject* ball = KickSceneObjects::ball();
    if (!ball) {
        log::warn("no ball in the scene to show the ball-taking burst at");
        return nullptr;
    }
    return show(ball->transform().position(), scale);
}

void GetBallEffect::showAtBallAfter(float delay, float scale) {
    // The callback holds only the scale and looks up the ball when it runs, so the burst appears
    // where the ball is after the delay.
    DelayCall::call([scale] { showAtBall(scale); }, delay);
}

float GetBallEffect::age() const { return float(engine().clock().time - _bornAt); }

void GetBallEffect::build() {
    _flash = P::part("flash", &gameObject(), "#sphere", P::glowing(glm::vec4(1.0f), true));
    Material ring = P::glowing(glm::vec4(1.0f), true);
    ring.texture = kRingTexture;
    _ring = P::part("ring", &gameObject(), KickMeshes::kStrip, ring);
    for (int i = 0; i < kSparks; ++i)
        _sparks.emplace_back(P::part("spark", &gameObject(), "#sphere",
                                     P::glowing(kSparkColors[i % std::size(kSparkColors)], false)));
}

void GetBallEffect::update() { draw(age()); }

void GetBallEffect::draw(float age) {
    if (MeshRenderer* flash = _flash.get(); P::during(flash, age, kFlashSeconds)) {
        const float u = P::progress(age, kFlashSeconds);
        // The flash starts at 35% of its full diameter. Halfway through, OutQuad gives 0.75, so at
        // scale 1 it is 0.35 + 0.65 * 0.75, about 0.84 m across, with alpha 0.425.
        const float d = kFlashSize * _scale * (0.35f + 0.65f * applyEase(Ease::OutQuad, u));
        flash->transform().setLocalScale(glm::vec3(d));
        flash->setMaterial(P::glowing({1.0f, 1.0f, 1.0f, kFlashAlpha * (1.0f - u)}, true));
    }
    if (MeshRenderer* ring = _ring.get(); P::during(ring, age, kShowSeconds)) {
        // Flat round the ball; the strip's own origin is at one edge, so it is centred.
        const float u = P::progress(age, kShowSeconds);
        const float d = _scale * (kRingFrom + (kRingTo - kRingFrom) * applyEase(Ease::OutCubic, u));
        // The strip runs from z 0 to 1, so at d = 3 moving it back 1.5 makes it span -1.5 to 1.5
        // round the ball.
        ring->transform().setLocalPosition({0.0f, 0.0f, -0.5f * d});
        ring->transform().setLocalScale({d, 1.0f, d});
        // Starts from the ring's current material so that its texture is kept and only the alpha
        // changes.
        Material m = ring->material();
        // Squaring holds the ring bright for longer: at half time its alpha is still 0.75.
        m.color.a = 1.0f - u * u;
        ring->setMaterial(m);
    }
    drawSparks(age);
}

// Sparks race out early and slow down while the drop grows with the square of the progress, which
// bends their paths downward. They shrink to nothing instead of fading, so their material stays
// opaque and is never touched here.
void GetBallEffect::drawSparks(float age) {
    const float u = P::progress(age, kSparkSeconds);
    const float out = kSparkReach * _scale * applyEase(Ease::OutCubic, u);
    const float size = kSparkSize * _scale * (1.0f - u);
    for (int i = 0; i < int(_sparks.size()); ++i) {
        MeshRenderer* spark = _sparks[i].get();
        if (!P::during(spark, age, kSparkSeconds)) continue;
        const glm::vec3 at =
            sparkDirection(i) * out - glm::vec3(0.0f, kSparkDrop * _scale * u * u, 0.0f);
        spark->transform().setLocalPosition(at);
        spark->transform().setLocalScale(glm::vec3(size));
    }
}

}  // namespace brv
