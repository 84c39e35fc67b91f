#include "kick/input/TouchBallSilder.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiElement.hpp"

namespace brv {

void TouchBallSilder::update() {
    if (!_running) return;
    // One back-and-forth is a phase of 2: up over the first half, down over the second.
    _phase = std::fmod(_phase + spd * engine().clock().deltaTime, 2.0f);
    if (_phase < 0.0f) _phase += 2.0f;
    _value = _phase <= 1.0f ? _phase : 2.0f - _phase;
    if (UiElement* bar = slider.get()) bar->set("value", _value);
}

bool TouchBallSilder::checkSuccess() {
    _running = false;
    return std::abs(_value - 0.5f) <= goodRatio * 0.5f;
}

}  // namespace brv
