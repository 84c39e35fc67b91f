/*
 * Shows one icon by building a root object with a picture card as its child and letting tweens
 * animate both. Facing and growth act on the root, while the rise and the fade act on the card, so
 * they combine without overwriting each other. The fields that start() reads are filled in by
 * create() after the component is added, so a hint made any other way must have them set before it
 * starts. The last tween destroys the root, and the card goes with it.
 */
#include "kick/effects/BuffEffectHint.hpp"

#include <glm/geometric.hpp>

#include "data/tables/items/ShoesConfProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene3d/MeshRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "kick/effects/KickMeshes.hpp"
#include "kick/effects/KickSound.hpp"
#include "kick/setup/InitScene.hpp"

namespace brv {

namespace {
constexpr float kStartScale = 0.1f;
constexpr float kFullScale = 2.5f;  // metres across
constexpr float kGrowSeconds = 0.35f;
constexpr float kFadeInSeconds = 0.02f;
constexpr float kRiseDelay = 0.1f;
constexpr float kRise = 0.35f;
constexpr float kRiseSeconds = 0.8f;
constexpr float kFadeOutDelay = 0.65f;
constexpr float kFadeOutSeconds = 0.35f;
}  // namespace

BuffEffectHint* BuffEffectHint::create(GameObject* targetTrans, int buffID) {
    GameObject* root = GameObject::create("BuffEffectHint");
    auto* sprite = GameObject::create("sprite", root)->addComponent<MeshRenderer>();
    sprite->setMesh(KickMeshes::kCard);
    sprite->setCastShadows(false);
    auto* hint = root->addComponent<BuffEffectHint>();
    hint->render = sprite;
    hint->targetTrans = targetTrans;
    hint->buffID = buffID;
    return hint;
}

// The keeper effect is tested first, so a shoe with both flags shows the keeper picture. An id
// with no shoe, or a shoe with neither flag, falls back to templateSprite.
std::string BuffEffectHint::sprite() const {
    const ShoesVO* shoe = ShoesConfProxy::instance().getItemVOByID(buffID);
    if (shoe && shoe->keeperLoseBall) return KeeperLoseSprite;
    if (shoe && shoe->defenderRescueMiss) return defenderLoseSprite;
    return templateSprite;
}

// Builds a whole new material on each call, so the picture is looked up again from buffID at every
// step of a fade.
void BuffEffectHint::setAlpha(float a) {
    if (!render) return;
    Material m;
    m.texture = sprite();
    m.color = {1.0f, 1.0f, 1.0f, a};
    m.unlit = true;
    m.transparent = true;
    render->setMaterial(m);
}

void BuffEffectHint::start() {
    // The target's position is read once here, so the icon stays put if the figure walks on. With
    // the target gone, the root keeps the position it was created with.
    if (GameObject* t = targetTrans.get())
        transform().setPosition(t->transform().position() + glm::vec3(0.0f, kLift, 0.0f));
    setAlpha(0.0f);
    Transform* me = &transform();
    tweenFromTo<float>(this, kStartScale, kFullScale, kGrowSeconds, [me](float s) {
        me->setLocalScale(glm::vec3(s));
    }).ease(Ease::OutBack);
    tweenFromTo<float>(this, 0.0f, 1.0f, kFadeInSeconds, [this](float a) { setAlpha(a); });
    if (render) {
        // At full scale the card's local rise of 0.35 / 2.5 = 0.14 becomes 0.35 m in the world.
        Transform* card = &render->transform();
        // Local units: the card is scaled with the icon, so its rise is in icon widths.
        tweenFromTo<float>(this, 0.0f, kRise / kFullScale, kRiseSeconds, [card](float y) {
            card->setLocalPosition({0.0f, y, 0.0f});
        }).delay(kRiseDelay);
    }
    // The fade out starts at 0.65 s and takes 0.35 s, so the object is destroyed at 1 s. The rise
    // ends at 0.9 s, already inside the fade.
    tweenFromTo<float>(this, 1.0f, 0.0f, kFadeOutSeconds, [this](float a) { setAlpha(a); })
        .delay(kFadeOutDelay)
        .onComplete([this] { engine().destroy(&gameObject()); });
    KickSound::play(&SoundManager::enemeyMiss);
}

void BuffEffectHint::lateUpdate() {
    ACam* cam = InitScene::instance ? InitScene::instance->enableCam() : nullptr;
    if (!cam) return;
    glm::vec3 f = cam->transform().forward();
    f.y = 0.0f;
    // A camera looking straight down has no horizontal direction, and normalizing a zero vector
    // would give NaN, so the icon keeps its last rotation.
    if (glm::length(f) == 0.0f) return;
    // The card's picture faces +z, so +z is turned against the camera's view direction; dropping y
    // beforehand keeps the card upright.
    transform().setRotation(Transform::lookRotation(-glm::normalize(f)));
}

}  // namespace brv
