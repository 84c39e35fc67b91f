#pragma once
// Resumable main-thread routines as C++20 coroutines:
//
//     Routine HubView::leaveTo(Opener next) {
//         hidePanels();
//         co_await seconds(kHideDuration);
//         next();
//     }
//
// A routine may wait for game seconds, real seconds, frames, the end of the frame, a physics
// step, a condition, or another routine (which starts at once and is stopped with its parent).

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace brv {

struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, Frames, EndOfFrame, FixedStep, Until };
    Kind kind = Kind::None;
    double seconds = 0.0;  // for the two timed kinds, measured from when the wait began
    double since = 0.0;
    int frames = 0;
    int64_t sinceFrame = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<> parent;  // the routine awaiting this one
        Handle* leaf = nullptr;          // the running entry's innermost routine
        bool failed = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    if (p.leaf) *p.leaf = Handle::from_address(p.parent.address());
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine starts it at once; the parent goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        promise_type& child = handle_.promise();
        child.parent = parent;
        child.leaf = parent.promise().leaf;
        if (child.leaf) *child.leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// ---- things a routine can await

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Game seconds: stands still while the time scale is 0.
WaitAwaiter seconds(float s);
// Real seconds, whatever the time scale.
WaitAwaiter realSeconds(float s);
// Resumes in the routine pass of a later frame (1: the next frame).
WaitAwaiter frames(int n);
inline WaitAwaiter nextFrame() { return frames(1); }
// Resumes after the tweens of this frame, before destruction.
WaitAwaiter endOfFrame();
// Resumes after the next physics step.
WaitAwaiter fixedStep();
// Resumes in the first routine pass in which the condition holds. The condition is a named
// object of the routine: `auto ready = [req] { return req->done(); }; co_await until(ready);`.
// A lambda written inside the co_await expression would be a temporary of that expression,
// and the compiler this game builds with destroys such temporaries twice; the deleted overload
// turns that mistake into a compile error.
WaitAwaiter untilCondition(std::function<bool()> condition);
template <class Condition>
WaitAwaiter until(Condition& condition) {
    return untilCondition(std::function<bool()>(condition));
}
template <class Condition>
requires(!std::is_lvalue_reference_v<Condition>) WaitAwaiter until(Condition&&)
= delete;

}  // namespace brv
