#pragma once
// Tweens: values that move over time on the game clock (or on real time), with delay, easing,
// loops, step and end callbacks. Each tween belongs to a target and dies with it.
//
//     tweenTo(this, [&]{ return alpha(); }, [&](float a){ setAlpha(a); }, 1.0f, 0.3f)
//         .ease(Ease::OutBack).delay(0.1f).onComplete([&]{ ... });

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/tween/Ease.hpp"

namespace brv {

struct Clock;

enum class LoopType { Restart, Yoyo };

struct TweenState {
    LifeWatch target;
    const Lifetime* targetKey = nullptr;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // time since the tween was made, delay included
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool started = false;
    bool killed = false;
    bool completed = false;
    int loops = 1;  // -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    int loopsDone = 0;
    // Called once when the delay has passed (reads the start value).
    std::function<void()> begin;
    // Given the eased progress (which may overshoot 0..1) and the raw progress.
    std::function<void(float eased, float raw)> apply;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// A reference to a tween for setting its options or killing it; empty once it has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}

    Tween& ease(Ease e);
    Tween& delay(float seconds);
    Tween& unscaled(bool on = true);
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& onStart(std::function<void()> f);
    Tween& onUpdate(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);

    bool active() const;
    // Stops it where it is; with complete, jumps to the end value and runs onComplete.
    void kill(bool complete = false);

private:
    std::weak_ptr<TweenState> state_;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // The core: apply receives eased progress; begin runs when the delay is over.
    Tween add(const Lifetime* target, float duration, std::function<void()> begin,
              std::function<void(float eased, float raw)> apply);
    // Kills every tween of the target; with complete they jump to their end first.
    int killTarget(const Lifetime* target, bool complete = false);
    bool isTweening(const Lifetime* target) const;
    size_t count() const;
    void clear() { tweens_.clear(); }

    void advance();

private:
    void finish(TweenState& t);

    const Clock& clock_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// ---- typed helpers

template <class T>
T lerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

Tweens& currentTweens();

// From the getter's value when the tween begins (after its delay) to `to`.
template <class T>
Tween tweenTo(const Lifetime* target, std::function<T()> get, std::function<void(T)> set, T to,
              float duration) {
    auto from = std::make_shared<T>();
    return currentTweens().add(
        target, duration, [from, get] { *from = get(); },
        [from, set, to](float e, float) { set(lerpValue(*from, to, e)); });
}

// From a fixed start value to `to`.
template <class T>
Tween tweenFromTo(const Lifetime* target, T from, T to, float duration,
                  std::function<void(T)> set) {
    return currentTweens().add(target, duration, nullptr,
                               [from, to, set](float e, float) { set(lerpValue(from, to, e)); });
}

// Counts whole numbers from `from` to `to` (a rising score or a coin count).
Tween tweenCount(const Lifetime* target, int from, int to, float duration,
                 const std::function<void(int)>& set);

// Shakes around a rest offset: strength per axis, vibrato shakes per second, randomness in
// degrees of how far each new direction may turn from the last. Ends at zero offset.
Tween tweenShake(const Lifetime* target, float duration, glm::vec3 strength, int vibrato,
                 float randomness, const std::function<void(glm::vec3 offset)>& set);

// A punch: a push towards `punch` that springs back, vibrato oscillations, elasticity 0..1.
Tween tweenPunch(const Lifetime* target, glm::vec3 punch, float duration, int vibrato,
                 float elasticity, const std::function<void(glm::vec3 offset)>& set);

// Calls the action after delay seconds on the game clock, unless the target dies first.
Tween delayedCall(const Lifetime* target, float delay, std::function<void()> action);

}  // namespace brv
