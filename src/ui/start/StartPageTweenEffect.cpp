/*
 * Places the logo and the big buttons out of view, counts frames in update, then plays the
 * entrance through nested delayed calls. The last of these sets _appeared, which hide() requires
 * before it plays the exit. The three public lists are matched by index and must be filled before
 * start() runs, since start() moves the buttons to their starting offsets.
 */
#include "ui/start/StartPageTweenEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/start/OtherBtns.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {

UiElement* elementOf(const Handle<GameObject>& object) {
    return object ? object->getComponent<UiElement>() : nullptr;
}

void tweenOffsetX(UiElement* e, float to, float duration, float delay) {
    // A button that is gone or has no UiElement arrives here as null and is skipped.
    if (!e) return;
    Tween t = tweenTo<float>(
        e, [e] { return e->offset().x; },
        [e](float x) {
            // Writes x alone and reads y afresh on each step, so a vertical offset set meanwhile
            // is kept.
            e->setOffset({x, e->offset().y});
        },
        to, duration);
    t.ease(Ease::OutBack).delay(delay);
}

void tweenScale(UiElement* e, float to, float duration, Ease ease) {
    if (!e) return;
    tweenTo<float>(
        e, [e] { return e->scale().x; }, [e](float s) { e->setScale(s); }, to, duration)
        .ease(ease);
}

}  // namespace

void StartPageTweenEffect::start() {
    if (GameObject* logo = UiPath::find(gameObject(), "Panel/logo")) logo->setActive(false);
    for (size_t i = 0; i < btnArr.size() && i < btnStartPosArr.size(); ++i)
        if (UiElement* e = elementOf(btnArr[i])) e->setOffset({btnStartPosArr[i], 0.0f});
}

void StartPageTweenEffect::update() {
    if (_framesToEntrance < 0) return;
    // The test uses the value before the decrement: from 2, the first two updates count down and
    // the third plays the entrance. The counter then stays at -1, so it plays once.
    if (_framesToEntrance-- == 0) playEntrance();
}

void StartPageTweenEffect::playEntrance() {
    if (GameObject* logo = UiPath::find(gameObject(), "Panel/logo")) {
        logo->setActive(true);
        UiElement* e = logo->getComponent<UiElement>();
        if (e) e->setScale(0.0f);
        tweenScale(e, 1.0f, kLogoIn, Ease::OutBack);
    }
    delayedCall(this, kLogoLead, [this] {
        slideButtons(btnEndPosArr, kButtonIn);
        // The last button starts latest, so its end marks the end of the entrance: four buttons
        // take 1.0 + 0.2 x 3 = 1.6 s after the logo lead.
        float last = kButtonIn + kButtonStep * float(btnArr.empty() ? 0 : btnArr.size() - 1);
        delayedCall(this, last, [this] { _appeared = true; });
    });
}

void StartPageTweenEffect::slideButtons(const std::vector<float>& targets, float duration) {
    // The delay grows with the index: 0, 0.2, 0.4 and 0.6 s for four buttons. The shorter list
    // sets how many move.
    for (size_t i = 0; i < btnArr.size() && i < targets.size(); ++i)
        tweenOffsetX(elementOf(btnArr[i]), targets[i], duration, kButtonStep * float(i));
}

void StartPageTweenEffect::hide() {
    if (!_appeared) return;
    if (GameObject* logo = UiPath::find(gameObject(), "Panel/logo"))
        tweenScale(logo->getComponent<UiElement>(), 0.0f, kLogoOut, Ease::InBack);
    if (GameObject* row = UiPath::find(gameObject(), "Panel/OtherBtns"))
        if (auto* btns = row->getComponent<OtherBtns>()) btns->hideNow();
    slideButtons(btnStartPosArr, kButtonOut);
}

}  // namespace brv
