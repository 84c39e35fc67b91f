#pragma once
// Answers that a store gives on a later frame rather than inside the call that asked. Calls
// still waiting when their owner is destroyed are dropped, so no answer reaches a caller after
// its store is gone.

#include <functional>
#include <memory>

namespace brv {

class LaterCalls {
public:
    using Poster = std::function<void(std::function<void()> call)>;

    // Runs the call on the main thread at the start of the next frame, if this still exists.
    void post(std::function<void()> call) const { poster()(std::move(call)); }
    // The same as a value that may outlive this (a web answer's callback holds it): calls made
    // through it after this is gone are dropped.
    Poster poster() const;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace brv
