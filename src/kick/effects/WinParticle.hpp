#pragma once
// The goal confetti of a career match: its child "particle" waits hidden just above the top of
// the screen and shows, once, when the attempt is won on a level that is neither a pass nor a
// dribble. Outside career matches and in replays it stays off.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class WinParticle : public Component {
public:
    void show();
    bool isGoal() const { return _isGoal; }

protected:
    void start() override;
    void update() override;

private:
    bool _isGoal = false;
};

}  // namespace brv
