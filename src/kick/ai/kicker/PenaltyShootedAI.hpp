#pragma once
// The kicker after his shot in a penalty or a free kick: he waits for the outcome, then
// reacts. A kick paused for the next touch freezes him. After a goal, once he is back on his
// feet, he celebrates when he still holds the ball (on the spot in the academy, else with his
// run, or the jumping turn when the career owns it) and is glad for the scorer when a teammate
// put it in; a save or a miss makes him sad.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PenaltyShootedAI : public BaseAI {
public:
    int loseFrame = 0;

protected:
    void onUpdate() override;

private:
    void celebrate();
};

}  // namespace brv
