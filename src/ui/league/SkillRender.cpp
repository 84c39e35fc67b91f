/*
 * Draws one skill row and passes its button presses on. The row keeps no skill value: callers hand
 * value and points to setValue(), animateTo() or setTexts(), and its place among its siblings
 * tells which skill it stands for. The two methods that move the bar stop the row's running bar
 * tween first, so the latest call wins. A press on add changes no skill here; it travels up as a
 * message with the skill's number.
 */
#include "ui/league/SkillRender.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "career/player/SkillAssignment.hpp"
#include "data/text/LM.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/ButtonBinding.hpp"
#include "ui/widgets/UiPath.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"
#include "ui/widgets/overlay/Alert.hpp"

namespace brv {
namespace {

constexpr const char* kTutoSetting = "addSkillPointsTuto";
constexpr float kPulseScale = 2.0f;
constexpr float kPulseUp = 0.2f;      // s
constexpr float kPulseDown = 0.35f;   // s
constexpr float kPulseDelay = 0.22f;  // s before the way back

}  // namespace

float SkillRender::barDuration(int value) {
    // Value 5 gives 0.2 s, raised to 0.3; value 10 gives 0.4 s; from 20 upwards it stays at 0.8 s.
    return std::clamp(static_cast<float>(value) / 20.0f * kMaxBarTime, kMinBarTime, kMaxBarTime);
}

Tween SkillRender::tweenBar(const Component& owner, UiSlider& bar, int value, float delay) {
    // The tween may outlive the slider, so both the getter and the setter test the handle. The
    // duration follows the target value, not the distance the bar has to travel.
    Handle<UiSlider> target(&bar);
    float to = static_cast<float>(value) / SkillAssignment::kMaxSkill;
    return tweenTo<float>(
               &owner, [target] { return target ? target->value() : 0.0f; },
               [target](float v) {
                   if (target) target->setValue(v);
               },
               to, barDuration(value))
        .delay(delay)
        .ease(Ease::OutQuad);
}

void SkillRender::awake() {
    bindButton(*this, "Panel/addBtn", [this] { onClickAdd(); });
    bindButton(*this, "Panel/helpBtn", [this] { onClickTuto(); });
    // Named at once: rows that start hidden are named before they show.
    if (auto* name = UiPath::get<UiText>(gameObject(), "Panel/Text"))
        name->setText(LM::getText("skill" + std::to_string(skillNumber())));
}

int SkillRender::skillNumber() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return 1;
    // The third child gives 3. Without a parent, or if not found there, the row counts as skill 1.
    // awake() names the row by this number once, so the order of the rows has to be settled before
    // then.
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->child(i) == &gameObject()) return static_cast<int>(i) + 1;
    return 1;
}

UiSlider* SkillRender::bar() const { return UiPath::get<UiSlider>(gameObject(), "Panel/Slider"); }

void SkillRender::setTexts(int value, int points) {
    const GameObject& row = gameObject();
    if (auto* text = UiPath::get<UiText>(row, "Panel/Slider/pTxt"))
        text->setText(std::to_string(value) + "/" + std::to_string(SkillAssignment::kMaxSkill));
    // A gain of 0 or less means there is nothing more to add, and the "skillMax" text takes the
    // number's place.
    int gain = SkillAssignment::nextGain(value);
    if (auto* text = UiPath::get<UiText>(row, "Panel/addBtn/gainTxt"))
        text->setText(gain > 0 ? "+" + std::to_string(gain) : LM::getText("skillMax"));
    if (auto* btn = UiPath::get<UiButton>(row, "Panel/addBtn"))
        btn->setInteractable(value < SkillAssignment::kMaxSkill && points > 0);
}

void SkillRender::setValue(int value, int points) {
    setTexts(value, points);
    // A tween still running would otherwise overwrite the value set below on its next step.
    _barTween.kill();
    if (UiSlider* b = bar()) b->setValue(static_cast<float>(value) / SkillAssignment::kMaxSkill);
}

void SkillRender::animateTo(int value, int points, float delay) {
    setTexts(value, points);
    _barTween.kill();
    // Kept in the field so that the next setValue() or animateTo() can stop it.
    if (UiSlider* b = bar()) _barTween = tweenBar(*this, *b, value, delay);
}

void SkillRender::showEffect() {
    // A repeated pulse starts over instead of leaving two pairs of tweens pulling at the same
    // scale.
    _tween1.kill();
    _tween2.kill();
    GameObject* text = UiPath::find(gameObject(), "Panel/Slider/pTxt");
    auto* element = text ? text->getComponent<UiElement>() : nullptr;
    if (!element) return;
    _tween1 = UiTweens::scale(*this, *element, kPulseScale, kPulseUp);
    // The way back starts at 0.22 s, just after the 0.2 s rise has ended, so the two do not
    // overlap; the pulse is over after 0.57 s.
    _tween2 = UiTweens::scale(*this, *element, 1.0f, kPulseDown).delay(kPulseDelay);
}

void SkillRender::onClickAdd() {
    if (!gameObject().sendMessageUpwards("onClickRenderAdd", skillNumber()))
        log::error("SkillRender: nothing above the row takes onClickRenderAdd");
    // Written on each press, whether or not a screen above took the message.
    engine().settings().setInt(kTutoSetting, 1);
}

void SkillRender::onClickTuto() {
    UiSound::play("slide");
    Alert::create(LM::getText("skillTuto" + std::to_string(skillNumber())), nullptr, nullptr,
                  false);
}

}  // namespace brv
