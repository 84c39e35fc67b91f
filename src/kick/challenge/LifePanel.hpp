#pragma once
// The lives of a challenge page, shown as balls in the kick scene: children "ball1" to "ball5",
// one shown per life left, and under "Panel" the matching "ballAni1" to "ballAni5", which play
// the losing animation when a life goes. Outside challenge mode and in replays the panel hides
// itself. Lives never exceed three, so balls 4 and 5 stay hidden.

#include <memory>

#include "engine/core/Component.hpp"

namespace brv {

class LifePanel : public Component {
public:
    static constexpr int kBalls = 5;

    // Brings the balls in line with the session's lives: a ball whose life is gone hides and
    // shows its losing animation; a ball whose life came back shows with its animation.
    void onLifeChange();

protected:
    void start() override;
    void onDestroy() override;

private:
    GameObject* ball(int i) const;
    GameObject* ballAni(int i) const;
    // Cleared when the panel goes, so a session that outlives it calls nothing.
    std::shared_ptr<bool> _listening;
};

}  // namespace brv
