/*
 * Starts a rise and a timed removal together, then fades the text frame by frame. The rise ends
 * before the removal.
 */
#include "kick/challenge/LifeAddPopUp.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {
namespace {

UiElement* textOf(GameObject& popUp) {
    if (GameObject* text = popUp.find("Text"))
        if (auto* e = text->getComponent<UiElement>()) return e;
    return popUp.getComponent<UiElement>();
}

}  // namespace

void LifeAddPopUp::start() {
    Transform& t = transform();
    const glm::vec3 to = t.position() + glm::vec3(0.0f, kRise, 0.0f);
    tweenTo<glm::vec3>(
        this, [&t] { return t.position(); }, [&t](glm::vec3 p) { t.setPosition(p); }, to,
        kRiseSeconds);
    engine().destroy(&gameObject(), kLifeSeconds);
}

void LifeAddPopUp::update() {
    _age += engine().clock().deltaTime;
    if (_age < kFadeAfter) return;
    UiElement* text = textOf(gameObject());
    // The fade goes by frames, not seconds: from full opacity it takes 44 frames to drop below
    // 0.01, where it stops.
    if (text && text->alpha() > kGoneAlpha) text->setAlpha(text->alpha() * kFadePerFrame);
}

}  // namespace brv
