/*
 * Builds the waits a routine can co_await and handles an exception that escapes one. The factories
 * only describe a wait; the clock is read when the routine suspends, and the wait then moves into
 * its promise, where RoutineRunner tests it.
 */
#include "engine/routine/Routine.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"

namespace brv {

void Routine::promise_type::unhandled_exception() {
    // The exception is logged and goes no further, so it does not leave resume() and break the
    // runner's pass.
    failed = true;
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log::error("routine stopped by an error: {}", e.what());
    } catch (...) {
        log::error("routine stopped by an unknown error");
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    const Clock& c = Engine::current().clock();
    // The start must come from the same clock that RoutineRunner::due() subtracts it from.
    wait.since = wait.kind == RoutineWait::Kind::RealSeconds ? c.unscaledTime : c.time;
    wait.sinceFrame = c.frameCount;
    h.promise().wait = std::move(wait);
}

WaitAwaiter seconds(float s) {
    return {RoutineWait{RoutineWait::Kind::GameSeconds, static_cast<double>(s)}};
}
WaitAwaiter realSeconds(float s) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, static_cast<double>(s)}};
}
WaitAwaiter frames(int n) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // With 0 the wait could already be due in the frame that began it.
    w.frames = n < 1 ? 1 : n;
    return {std::move(w)};
}
WaitAwaiter endOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame}}; }
WaitAwaiter fixedStep() { return {RoutineWait{RoutineWait::Kind::FixedStep}}; }
WaitAwaiter untilCondition(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.until = std::move(condition);
    return {std::move(w)};
}

}  // namespace brv
