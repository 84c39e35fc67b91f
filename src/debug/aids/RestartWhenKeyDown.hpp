#pragma once
// Keyboard shortcuts for developers in the kick scene, checked every frame in this order:
//   Space  play the attempt again from a fresh level (in a career match a new easy chance)
//   N      go on to the next level
//   S      flip whether the ball counts as kicked
//   G      retry the career-match chance behind the loading overlay (none yet: a warning)
// Never while a replay plays. Development runs only; in any other run it switches itself off
// when created.

#include "engine/core/Component.hpp"

namespace brv {

class RestartWhenKeyDown : public Component {
public:
    void restart();
    void nextLevel();
    void flipShooted();
    void retry();

protected:
    void awake() override;
    void update() override;
};

}  // namespace brv
