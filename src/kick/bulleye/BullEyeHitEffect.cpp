/*
 * Plays a one-off burst of a flash, a ring, tumbling pieces and sparks. show() makes a separate
 * object at the target's pose, build() creates the meshes once, and draw() then sets each part
 * from the burst's age alone. No part carries motion over from the frame before, so a long or
 * skipped frame does not change the path. All parts are placed in the object's local space, and
 * _scale is multiplied into their sizes and distances because the object itself is not scaled.
 */
#include "kick/bulleye/BullEyeHitEffect.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/tween/Ease.hpp"
#include "kick/effects/EffectParts.hpp"
#include "kick/effects/KickMeshes.hpp"

namespace brv {

using P = EffectParts;

namespace {

constexpr const char* kRingTexture = "bulleye/hitRing.svg";
constexpr float kFlashAlpha = 0.9f;
constexpr float kTowardKicker = 1.2f;  // m/s of the pieces out of the target's plane
// The colours of the painted rings: red, white, gold and the interface's blue.
constexpr glm::vec4 kPieceColors[] = {{1.0f, 0.353f, 0.373f, 1.0f},
                                      {1.0f, 1.0f, 1.0f, 1.0f},
                                      {1.0f, 0.773f, 0.192f, 1.0f},
                                      {0.122f, 0.357f, 0.769f, 1.0f}};
constexpr glm::vec4 kSparkColor{1.0f, 0.85f, 0.35f, 1.0f};

// A fixed spread, so every burst looks alike and tests see the same parts.
float spread(int i, int salt) { return float((i * 7919 + salt * 104729) % 997) / 997.0f; }

}  // namespace

GameObject* BullEyeHitEffect::show(glm::vec3 at, glm::quat rotation, float scale) {
    // The cap below limits only large values, so a zero, negative or non-finite scale is replaced
    // first; it would otherwise spoil every size derived from it.
    if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
    scale = std::min(scale, kMaxScale);
    Engine& engine = Engine::current();
    // Has to come before build(), which refers to the card mesh by name.
    KickMeshes::registerAll(engine.render());
    GameObject* object = GameObject::create(kName);
    object->transform().setPosition(at);
    object->transform().setRotation(rotation);
    auto* effect = object->addComponent<BullEyeHitEffect>();
    effect->_scale = scale;
    effect->_bornAt = engine.clock().time;
    // World down expressed in the object's local frame, because the pieces move in local
    // coordinates. Without this, pieces from a tilted target would fall along its tilt.
    effect->_down = glm::inverse(rotation) * glm::vec3(0.0f, -1.0f, 0.0f);
    effect->build();
    // Poses the parts at age 0, so they are not left at their default size and place until the
    // first update().
    effect->draw(0.0f);
    engine.destroy(object, kLifeSeconds);
    return object;
}

float BullEyeHitEffect::age() const { return float(engine().clock().time - _bornAt); }

void BullEyeHitEffect::build() {
    _flash = P::part("flash", &gameObject(), "#sphere", P::glowing(glm::vec4(1.0f), true));
    Material ring = P::glowing(glm::vec4(1.0f), true);
    ring.texture = kRingTexture;
    _ring = P::part("ring", &gameObject(), KickMeshes::kCard, ring);
    for (int i = 0; i < kPieces; ++i) {
        // Out in the target's plane all round, a little toward the kicker (the card faces +z).
        const float turn = glm::radians(360.0f * (float(i) + 0.4f * spread(i, 1)) / kPieces);
        // Spread values lie from 0 up to just under 1, so speeds run from 0.6 to 1.2 times
        // kPieceSpeed.
        const float speed = kPieceSpeed * (0.6f + 0.6f * spread(i, 2));
        const glm::vec3 out{std::sin(turn) * speed, std::cos(turn) * speed + 0.8f,
                            kTowardKicker * (0.5f + spread(i, 3))};
        // Degrees per second: up to 720 either way about x, 0 to 540 about y, and up to 540 either
        // way about z.
        const glm::vec3 spin{360.0f * (spread(i, 4) - 0.5f) * 4.0f, 540.0f * spread(i, 5),
                             360.0f * (spread(i, 6) - 0.5f) * 3.0f};
        const glm::vec4 color = kPieceColors[i % std::size(kPieceColors)];
        _pieces.push_back(
            {P::part("piece", &gameObject(), "#cube", P::glowing(color, false)), out, spin});
    }
    for (int i = 0; i < kSparks; ++i)
        _sparks.emplace_back(
            P::part("spark", &gameObject(), "#sphere", P::glowing(kSparkColor, false)));
}

void BullEyeHitEffect::update() { draw(age()); }

void BullEyeHitEffect::draw(float age) {
    if (MeshRenderer* flash = _flash.get(); P::during(flash, age, kFlashSeconds)) {
        const float u = P::progress(age, kFlashSeconds);
        // Grows from 40% to full size while fading. At u = 0.5 the eased value is 0.75, giving 85%
        // of full size at alpha 0.45.
        const float d = kFlashSize * _scale * (0.4f + 0.6f * applyEase(Ease::OutQuad, u));
        flash->transform().setLocalScale(glm::vec3(d));
        flash->setMaterial(P::glowing({1.0f, 1.0f, 0.9f, kFlashAlpha * (1.0f - u)}, true));
    }
    if (MeshRenderer* ring = _ring.get(); P::during(ring, age, kRingSeconds)) {
        const float u = P::progress(age, kRingSeconds);
        // The ease is fast at first: at u = 0.5 the ring has covered 7/8 of the way from kRingFrom
        // to kRingTo, while its alpha is still 0.75.
        const float d = _scale * (kRingFrom + (kRingTo - kRingFrom) * applyEase(Ease::OutCubic, u));
        // Just in front of the target's face, so the ring never hides behind its picture.
        ring->transform().setLocalPosition({0.0f, 0.0f, 0.02f});
        ring->transform().setLocalScale({d, d, 1.0f});
        // Changes a copy of the ring's current material, so the texture set in build() is kept.
        Material m = ring->material();
        m.color.a = 1.0f - u * u;
        ring->setMaterial(m);
    }
    drawPieces(age);
    drawSparks(age);
}

void BullEyeHitEffect::drawPieces(float age) {
    const float u = P::progress(age, kPieceSeconds);
    const float size = kPieceSize * _scale * (1.0f - u * u);
    for (const Piece& p : _pieces) {
        MeshRenderer* piece = p.mesh.get();
        if (!P::during(piece, age, kPieceSeconds)) continue;
        // Only the launch velocity grows with the target. At scale 2 and age 0.5 a 3 m/s piece has
        // travelled 3 m, yet its fall is 0.125 * kGravity at any scale.
        const glm::vec3 at = _scale * (p.velocity * age) + 0.5f * kGravity * age * age * _down;
        piece->transform().setLocalPosition(at);
        piece->transform().setLocalEulerAngles(p.spin * age);
        piece->transform().setLocalScale({size, size, 0.3f * size});
    }
}

void BullEyeHitEffect::drawSparks(float age) {
    const float u = P::progress(age, kSparkSeconds);
    // Sparks ease outward and slow down near kSparkReach; unlike the pieces they feel no gravity.
    const float out = kSparkReach * _scale * applyEase(Ease::OutCubic, u);
    const float size = 0.06f * _scale * (1.0f - u);
    for (int i = 0; i < int(_sparks.size()); ++i) {
        MeshRenderer* spark = _sparks[i].get();
        if (!P::during(spark, age, kSparkSeconds)) continue;
        // A cone toward the kicker, so the spray reads from the kick camera.
        const float turn = glm::radians(360.0f * float(i) / float(kSparks));
        // The sideways part has length 1 against 1.3 forward, so each spark leaves about 38
        // degrees off the target's axis. Normalizing makes them all travel the same distance.
        const glm::vec3 dir = glm::normalize(glm::vec3(std::sin(turn), std::cos(turn), 1.3f));
        spark->transform().setLocalPosition(dir * out);
        spark->transform().setLocalScale(glm::vec3(size));
    }
}

}  // namespace brv
