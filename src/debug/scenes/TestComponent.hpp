#pragma once
// The base of the components that the test scenes carry. Each exercises one part of the game
// outside the career flow and reports through the log. It says when the work it does by itself
// (its start-up and any timed step) is over, so that a run without a window knows when to end;
// whatever it does on keys afterwards is for a developer at a window.

#include "engine/core/Component.hpp"

namespace brv {

class TestComponent : public Component {
public:
    bool finished() const { return finished_; }

protected:
    void finish() { finished_ = true; }

private:
    bool finished_ = false;
};

}  // namespace brv
