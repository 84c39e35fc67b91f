#pragma once
// A teammate running to the scorer after a goal: he runs at 4.75 m/s until within 1.2 m of
// the ball holder, then cheers and stands, slowing to a fifth of his speed.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class RunToTeammateAI : public BaseAI {
public:
    static constexpr float kRunSpeed = 4.75f;  // m/s
    static constexpr float kJoinDis = 1.2f;    // m

    bool _canMove = true;

protected:
    void start() override;
    void onUpdate() override;
};

}  // namespace brv
