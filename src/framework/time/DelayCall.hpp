#pragma once
// Runs an action once after a delay in game seconds (the scaled clock: nothing comes due while
// the time scale is 0). Each waiting call sits on its own object "DelayCall" in the current
// scene, so it outlives whatever scheduled it, but a scene load discards it unrun. A call
// cannot be cancelled.

#include <any>
#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class DelayCall : public Component {
public:
    using Action = std::function<void(const std::any&)>;

    // delay <= 0 (or not a number) runs callBack(param) before returning; a null action is then
    // a logged error. Otherwise the action runs in the first frame in which at least delay game
    // seconds have passed; a null action then simply does nothing.
    static void call(Action callBack, float delay, std::any param = {});
    // The same for an action without an argument.
    static void call(std::function<void()> callBack, float delay);

    void addCall(Action callBack, float delay, std::any param);

protected:
    void update() override;

private:
    void onComplete();

    double _startTime = 0.0;  // game seconds at scheduling
    float _delay = 0.0f;      // game seconds
    Action _callback;
    std::any _param;
};

}  // namespace brv
