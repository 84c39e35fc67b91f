#pragma once
// Answers that a store gives on a later frame rather than inside the call that asked. Calls
// still waiting when their owner is destroyed are dropped, so no answer reaches a caller after
// its store is gone.

#include <functional>
#include <memory>

namespace brv {

class LaterCalls {
public:
    // Runs the call on the main thread at the start of the next frame, if this still exists.
    void post(std::function<void()> call);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace brv
