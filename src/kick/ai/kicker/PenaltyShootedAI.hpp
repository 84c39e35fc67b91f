#pragma once
// The kicker after his shot in a penalty or a free kick: he waits for the outcome, then
// reacts. A goal is celebrated as by every figure of his side, once he is back on his feet
// (SetFriendAIWhewGoalCommand); a save or a miss makes him sad; a kick paused for the next
// touch freezes him.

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
