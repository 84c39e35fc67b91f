/*
 * Start launches a routine that records the icon's resting offset, waits briefly, then sets
 * _started and begins the fade; until then update does nothing. From there update makes one step
 * per frame, with speed, radius, volume and pitch growing, until time has passed and the object is
 * destroyed.
 */
#include "ui/widgets/effect/Shaker.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/UiElement.hpp"
#include "ui/widgets/UiSound.hpp"
#include "ui/widgets/effect/UiTweens.hpp"

namespace brv {

namespace {
constexpr float kVolumeStep = 0.001f;
constexpr float kPitchStep = 0.0012f;
// With time at 3.5 the fade lasts about 2.33 s, so the icon is already invisible for the last
// third of the shaking.
constexpr float kFadeShare = 1.5f;  // the icon has faded out after time / 1.5
}  // namespace

void Shaker::start() {
    _element = gameObject().getComponent<UiElement>();
    if (_element) startRoutine(begin());
}

Routine Shaker::begin() {
    co_await nextFrame();  // the layout has placed the icon by now
    _orgPos = _element->offset();
    co_await seconds(kStartWait);
    _startTime = engine().clock().time;
    _started = true;
    UiTweens::fade(*this, *_element, 0.0f, time / kFadeShare);
}

void Shaker::update() {
    if (!_started || !_element) return;
    if (engine().clock().time - _startTime >= time) {
        UiSound::play("openAward");
        engine().destroy(&gameObject());
        _started = false;
        return;
    }
    step();
}

void Shaker::step() {
    float angle = glm::radians(Random::range(0.0f, 360.0f));
    float distance = radius * Random::value();
    glm::vec2 aim = _orgPos + distance * glm::vec2(std::cos(angle), std::sin(angle));
    // Both ends of the step are local offsets, so the icon never leaves its disc.
    glm::vec2 now = _element->offset();
    glm::vec2 toAim = aim - now;
    float length = glm::length(toAim);
    // Moves at most spd points towards aim. The comparison also catches a length of zero, which
    // must not reach the division.
    glm::vec2 next = length <= spd ? aim : now + toAim * (spd / length);
    _element->setOffset(next);
    spd += kSpeedGrowth;
    radius = std::min(radius + kRadiusGrowth, kMaxRadius);
    // Plays on every second frame. At 0.001 a play, the volume needs 450 plays, or 900 frames, to
    // climb from 0.35 to its cap.
    if (frame % 2 == 0) {
        UiSound::play("shake", 0.0f, _vol, _pitch);
        _vol = std::min(_vol + kVolumeStep, kMaxVolume);
        _pitch += kPitchStep;
    }
    ++frame;
}

}  // namespace brv
