#pragma once
// Tweens of a UI element's group alpha, scale and offset, owned by a component: they die with
// it. Every effect of panels and rows is made of these.

#include <glm/vec2.hpp>

#include "engine/tween/Tweens.hpp"

namespace brv {

class Component;
class UiElement;

class UiTweens {
public:
    static Tween fade(const Component& owner, UiElement& element, float to, float duration);
    static Tween scale(const Component& owner, UiElement& element, float to, float duration);
    static Tween move(const Component& owner, UiElement& element, glm::vec2 to, float duration);
    // Shakes the element in its plane around the offset it has now, and brings it back there:
    // strength in points, vibrato shakes a second, randomness in degrees.
    static Tween shake(const Component& owner, UiElement& element, float duration, float strength,
                       int vibrato, float randomness);
};

}  // namespace brv
