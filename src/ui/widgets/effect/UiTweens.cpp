/*
 * Each call ties a tween to the owner and writes one property of the element through a setter. The
 * returned Tween lets the caller add a delay, an ease or a completion.
 */
#include "ui/widgets/effect/UiTweens.hpp"

#include "engine/core/Component.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

// The element lives on the owner's object or below it, so it outlives the owner's tweens.
Tween UiTweens::fade(const Component& owner, UiElement& element, float to, float duration) {
    UiElement* e = &element;
    return tweenTo<float>(
        &owner, [e] { return e->alpha(); }, [e](float a) { e->setAlpha(a); }, to, duration);
}

Tween UiTweens::scale(const Component& owner, UiElement& element, float to, float duration) {
    UiElement* e = &element;
    // Only x is read as the starting scale, while the setter takes one number, so an element with
    // a different y starts from its x.
    return tweenTo<float>(
        &owner, [e] { return e->scale().x; }, [e](float s) { e->setScale(s); }, to, duration);
}

Tween UiTweens::move(const Component& owner, UiElement& element, glm::vec2 to, float duration) {
    UiElement* e = &element;
    return tweenTo<glm::vec2>(
        &owner, [e] { return e->offset(); }, [e](glm::vec2 p) { e->setOffset(p); }, to, duration);
}

Tween UiTweens::shake(const Component& owner, UiElement& element, float duration, float strength,
                      int vibrato, float randomness) {
    UiElement* e = &element;
    // Taken once, so every shake offset is added to the same centre instead of piling up. Call
    // this with the element at rest, since a displaced offset would become the centre.
    glm::vec2 home = element.offset();
    return tweenShake(&owner, duration, {strength, strength, 0.0f}, vibrato, randomness,
                      [e, home](glm::vec3 offset) { e->setOffset(home + glm::vec2(offset)); });
}

}  // namespace brv
