/*
 * Answers questions about the screen's shape and moves elements by rewriting their layout place,
 * size and offset. The results are plain numbers worked out from the layout at the time of the
 * call, so a mirrored or fitted element needs another call to match a parent whose size has
 * changed.
 */
#include "framework/ui/UIUtil.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {
namespace {

constexpr float kWideScreenRatio = 1.5f;

// Half to even, whatever rounding mode the process runs in.
float roundEven(float v) {
    float lower = std::floor(v);
    float diff = v - lower;
    if (diff > 0.5f) return lower + 1.0f;
    if (diff < 0.5f) return lower;
    // Exact halves go to the even neighbour: 2.5 has the even floor 2 and stays 2, 3.5 has the odd
    // floor 3 and becomes 4, and -2.5 has the odd floor -3 and becomes -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

glm::vec2 parentSize(const UiElement& element) {
    GameObject* parent = element.gameObject().parent();
    if (UiElement* p = parent ? parent->getComponent<UiElement>() : nullptr) return p->size();
    // Without a parent that is a UI element, the whole layout area serves as the parent.
    return element.engine().ui().layoutSize();
}

// Centre of the element relative to its parent's centre, y up.
glm::vec2 centreFromParentCentre(const UiElement& element) {
    glm::vec4 r = element.item().rect();
    glm::vec2 parent = parentSize(element);
    // The rectangle's y runs down, so it is flipped here. In a 400 x 300 parent, a rectangle at
    // (50, 20) of size 100 x 40 has its centre at (100, 40), which gives (-100, 110).
    return {r.x + r.z * 0.5f - parent.x * 0.5f, parent.y * 0.5f - (r.y + r.w * 0.5f)};
}

// Only the position is mirrored; scale and rotation stay, so the picture itself is not reversed.
void mirror(GameObject& target, bool x, bool y) {
    if (UiElement* element = target.getComponent<UiElement>()) {
        glm::vec2 centre = centreFromParentCentre(*element);
        glm::vec2 offset = element->offset();
        // Moving by twice the distance lands the centre equally far on the other side: with
        // centre.x -100 and offset.x 10, the new offset is 210 and the centre sits at +100.
        if (x) offset.x -= 2.0f * centre.x;
        if (y) offset.y -= 2.0f * centre.y;
        element->setOffset(offset);
        return;
    }
    glm::vec3 p = target.transform().localPosition();
    if (x) p.x = -p.x;
    if (y) p.y = -p.y;
    target.transform().setLocalPosition(p);
}

}  // namespace

float UIUtil::GetScreenRatio() {
    const Input& input = Engine::current().input();
    return static_cast<float>(input.screenHeight()) / static_cast<float>(input.screenWidth());
}

bool UIUtil::IsWideScreen() { return GetScreenRatio() < kWideScreenRatio; }

void UIUtil::AnchorAroundObject(UiElement& target) {
    // Read before the offset is cleared, because the rectangle includes it; otherwise the element
    // would jump back by that offset.
    glm::vec4 r = target.item().rect();
    target.set("x", static_cast<double>(r.x));
    target.set("y", static_cast<double>(r.y));
    target.setOffset({0.0f, 0.0f});
}

void UIUtil::SetCenterAnchors(UiElement& target) {
    // Taken before the place is rewritten, so the size that gets fixed is the one at the time of
    // the call.
    glm::vec2 size = target.size();
    AnchorAroundObject(target);
    target.setSize(size);
}

void UIUtil::FitToParentSize(UiElement& target) {
    target.setSize(parentSize(target));
    target.set("x", 0.0);
    target.set("y", 0.0);
    target.setOffset({0.0f, 0.0f});
}

void UIUtil::RoundTransformValues(UiElement& target) {
    target.setOffset(Round(target.offset()));
    glm::vec2 size = target.size();
    // Skipped only when both sides are zero: (0, 10.4) is still written, as (0, 10).
    if (size != glm::vec2(0.0f)) target.setSize(Round(size));
    // Fractional scales change visibly: 1.5 becomes 2 and 0.5 becomes 0.
    target.setScale(Round(target.scale()));
    target.setRotation(roundEven(target.rotation()));
}

glm::vec2 UIUtil::Round(glm::vec2 v) { return {roundEven(v.x), roundEven(v.y)}; }
glm::vec3 UIUtil::Round(glm::vec3 v) { return {roundEven(v.x), roundEven(v.y), roundEven(v.z)}; }

void UIUtil::LocalMirrorByX(GameObject& target) { mirror(target, true, false); }
void UIUtil::LocalMirrorByY(GameObject& target) { mirror(target, false, true); }
void UIUtil::LocalMirroByXY(GameObject& target) { mirror(target, true, true); }

}  // namespace brv
