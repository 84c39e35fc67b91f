#pragma once
// The outcome of one kick attempt, handed from the kick scene back to the match.

namespace brv {

struct PlayerControlResultVO {
    PlayerControlResultVO() = default;
    PlayerControlResultVO(bool goal, bool assist) : isGoal(goal), isAssist(assist) {}

    bool isWin = false;
    bool isGoal = false;
    bool isAssist = false;
    bool isMyFault = false;  // lost by the player's own mistake
    int passNum = 0;
};

}  // namespace brv
