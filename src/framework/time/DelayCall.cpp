/*
 * Runs an action once, either immediately or from a component on a temporary object of its own.
 * For a real delay, addCall records the start time and update compares it with game time until
 * onComplete destroys the object and runs the action.
 */
#include "framework/time/DelayCall.hpp"

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"

namespace brv {

void DelayCall::call(Action callBack, float delay, std::any param) {
    // Written as a negation so that a NaN delay also runs the action immediately.
    if (!(delay > 0.0f)) {
        if (!callBack) {
            log::error("DelayCall: no action to run");
            return;
        }
        callBack(param);
        return;
    }
    GameObject* holder = Engine::current().createObject("DelayCall");
    holder->addComponent<DelayCall>()->addCall(std::move(callBack), delay, std::move(param));
}

void DelayCall::call(std::function<void()> callBack, float delay) {
    Action action;
    // An empty callback is left unwrapped, since the wrapper would pass the checks for a missing
    // action and throw when run.
    if (callBack) action = [run = std::move(callBack)](const std::any&) { run(); };
    call(std::move(action), delay);
}

void DelayCall::addCall(Action callBack, float delay, std::any param) {
    _delay = delay;
    _startTime = engine().clock().time;
    _callback = std::move(callBack);
    _param = std::move(param);
}

void DelayCall::update() {
    if (engine().clock().time - _startTime >= _delay) onComplete();
}

void DelayCall::onComplete() {
    engine().destroy(&gameObject());
    if (!_callback) return;
    // Cleared before running, so the action may schedule again without being run twice.
    Action run = std::move(_callback);
    std::any param = std::move(_param);
    _callback = nullptr;
    _param.reset();
    run(param);
}

}  // namespace brv
