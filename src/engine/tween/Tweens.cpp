/*
 * Steps running tweens on the game clock or on unscaled time, and builds counting, shaking,
 * punching and delayed-call tweens on top of Tweens::add(). The Tweens list owns each TweenState
 * while a Tween handle holds a weak reference, so setters and kill() do nothing once the state is
 * gone. Ending a tween sets its killed or completed flag; advance() drops flagged entries after
 * its loop. Callbacks run inside that loop and may kill the tween being stepped, hence the
 * repeated checks of killed.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {
// Returns the same handle even when the state is gone, so a chain of setters goes on and the
// setting is dropped.
template <class F>
Tween& with(Tween& t, const std::weak_ptr<TweenState>& s, F f) {
    if (auto p = s.lock()) f(*p);
    return t;
}
}  // namespace

Tween& Tween::ease(Ease e) {
    return with(*this, state_, [&](TweenState& s) { s.ease = e; });
}
Tween& Tween::delay(float d) {
    return with(*this, state_, [&](TweenState& s) { s.delay = std::max(0.0f, d); });
}
Tween& Tween::unscaled(bool on) {
    return with(*this, state_, [&](TweenState& s) { s.unscaled = on; });
}
// A count of 0 plays once, just like 1, because advance() takes loopsDone + 1 >= loops as the last
// pass; a negative count never has a last pass.
Tween& Tween::loops(int count, LoopType type) {
    return with(*this, state_, [&](TweenState& s) {
        s.loops = count;
        s.loopType = type;
    });
}
Tween& Tween::onStart(std::function<void()> f) {
    return with(*this, state_, [&](TweenState& s) { s.onStart = std::move(f); });
}
Tween& Tween::onUpdate(std::function<void()> f) {
    return with(*this, state_, [&](TweenState& s) { s.onUpdate = std::move(f); });
}
Tween& Tween::onComplete(std::function<void()> f) {
    return with(*this, state_, [&](TweenState& s) { s.onComplete = std::move(f); });
}

bool Tween::active() const {
    auto s = state_.lock();
    return s && !s->killed && !s->completed && s->target.alive();
}

void Tween::kill(bool complete) {
    auto s = state_.lock();
    if (!s || s->killed || s->completed) return;
    if (complete) {
        // A tween still in its delay has not read its start value, so begin must run before the
        // jump to the end. onStart and onUpdate are not called here.
        if (!s->started && s->begin) s->begin();
        if (s->apply) s->apply(applyEase(s->ease, 1.0f), 1.0f);
        // Set before the callback, so a kill() from inside onComplete returns early and cannot run
        // it twice.
        s->completed = true;
        if (s->onComplete) s->onComplete();
    }
    s->killed = true;
}

// Calls none of the callbacks: they wait for advance(), so options chained on the returned handle
// are in place first. A negative duration becomes 0.
Tween Tweens::add(const Lifetime* target, float duration, std::function<void()> begin,
                  std::function<void(float, float)> apply) {
    auto s = std::make_shared<TweenState>();
    s->target = LifeWatch(target);
    s->targetKey = target;
    s->duration = std::max(0.0f, duration);
    s->begin = std::move(begin);
    s->apply = std::move(apply);
    tweens_.push_back(s);
    return Tween(s);
}

int Tweens::killTarget(const Lifetime* target, bool complete) {
    int n = 0;
    for (auto& t : tweens_) {
        if (t->targetKey != target || t->killed || t->completed) continue;
        Tween(t).kill(complete);
        ++n;
    }
    return n;
}

// Matching the address is not enough, since a new object may reuse that of a dead target; the
// watch must report it alive too.
bool Tweens::isTweening(const Lifetime* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return t->targetKey == target && !t->killed && !t->completed && t->target.alive();
    });
}

size_t Tweens::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->killed && !t->completed && t->target.alive();
    });
}

void Tweens::finish(TweenState& t) {
    t.completed = true;
    if (t.onComplete) t.onComplete();
}

void Tweens::advance() {
    size_t count = tweens_.size();  // tweens made by callbacks begin next frame
    for (size_t i = 0; i < count; ++i) {
        // A copied pointer, because a callback that adds a tween can reallocate the vector under a
        // reference.
        std::shared_ptr<TweenState> t = tweens_[i];
        if (t->killed || t->completed) continue;
        if (!t->target.alive()) {
            t->killed = true;
            continue;
        }
        float dt = t->unscaled ? clock_.unscaledDeltaTime : clock_.deltaTime;
        t->elapsed += dt;
        if (t->elapsed < t->delay) continue;
        if (!t->started) {
            t->started = true;
            if (t->begin) t->begin();
            if (t->onStart) t->onStart();
            if (t->killed) continue;
        }
        float run = t->elapsed - t->delay;
        float raw = t->duration > 0 ? run / t->duration : 1.0f;
        bool lastLoop = t->loops >= 0 && t->loopsDone + 1 >= t->loops;
        // With duration 0.5 and run 0.6, raw 1.2 becomes 0.2 of the next loop, which Yoyo plays as
        // p = 0.8. At most one loop is passed per frame, and lastLoop keeps its earlier value, so
        // a tween never finishes in the frame it wraps.
        if (raw >= 1.0f && !lastLoop) {
            // Next loop: carry the surplus over.
            ++t->loopsDone;
            t->elapsed -= t->duration;
            raw -= 1.0f;
        }
        raw = std::min(raw, 1.0f);
        float p = raw;
        if (t->loopType == LoopType::Yoyo && (t->loopsDone % 2) == 1) p = 1.0f - raw;
        if (t->apply) t->apply(applyEase(t->ease, p), p);
        if (t->killed) continue;
        if (t->onUpdate) t->onUpdate();
        if (raw >= 1.0f && lastLoop && !t->killed) finish(*t);
    }
    // Erased after the loop so that the indexes above stay valid.
    std::erase_if(tweens_,
                  [](const auto& t) { return t->killed || t->completed || !t->target.alive(); });
}

Tweens& currentTweens() { return Engine::current().tweens(); }

Tween tweenCount(const Lifetime* target, int from, int to, float duration,
                 const std::function<void(int)>& set) {
    return currentTweens().add(target, duration, nullptr, [from, to, set](float e, float) {
        set(static_cast<int>(std::lround(from + (to - from) * e)));
    });
}

Tween tweenShake(const Lifetime* target, float duration, glm::vec3 strength, int vibrato,
                 float randomness, const std::function<void(glm::vec3)>& set) {
    // One random target offset per shake; the strength fades linearly to zero.
    int shakes = std::max(1, static_cast<int>(std::round(vibrato * std::max(duration, 0.01f))));
    struct ShakeState {
        std::vector<glm::vec3> points;
    };
    auto st = std::make_shared<ShakeState>();
    float angle = Random::range(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        float fade = 1.0f - static_cast<float>(i) / shakes;
        // Half a turn plus a random part: with randomness 0 each direction lies exactly opposite
        // the last in x and y.
        angle += 180.0f + Random::range(-randomness, randomness);
        float rad = glm::radians(angle);
        float rad2 = glm::radians(Random::range(-randomness, randomness));
        glm::vec3 dir(std::cos(rad), std::sin(rad), std::sin(rad2));
        st->points.push_back(dir * strength * fade);
    }
    st->points.push_back(glm::vec3(0.0f));
    return currentTweens()
        .add(target, duration, nullptr,
             [st, set](float, float raw) {
                 float pos = raw * (st->points.size() - 1);
                 size_t i = std::min(static_cast<size_t>(pos), st->points.size() - 2);
                 float f = pos - i;
                 glm::vec3 a = i == 0 ? glm::vec3(0.0f) : st->points[i - 1];
                 set(a + (st->points[i] - a) * f);
             })
        .ease(Ease::Linear);
}

Tween tweenPunch(const Lifetime* target, glm::vec3 punch, float duration, int vibrato,
                 float elasticity, const std::function<void(glm::vec3)>& set) {
    // vibrato counts half swings: 4 gives two sine cycles, two pushes towards punch and two back
    // past rest, with decay shrinking them linearly.
    float cycles = std::max(1, vibrato) * 0.5f;
    float el = std::clamp(elasticity, 0.0f, 1.0f);
    return currentTweens().add(target, duration, nullptr, [=](float, float raw) {
        float decay = 1.0f - raw;
        float wave = std::sin(raw * cycles * 2.0f * glm::pi<float>());
        // Stiffer punches (low elasticity) swing back less past the rest point.
        if (wave < 0) wave *= el;
        set(punch * (wave * decay));
    });
}

// A bare timer: with zero duration, raw is 1 on the first step where elapsed reaches the delay,
// and finish() runs the action.
Tween delayedCall(const Lifetime* target, float delay, std::function<void()> action) {
    Tween t = currentTweens().add(target, 0.0f, nullptr, nullptr);
    t.delay(delay).onComplete(std::move(action));
    return t;
}

}  // namespace brv
