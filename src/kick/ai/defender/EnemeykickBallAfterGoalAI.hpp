#pragma once
// A defender near the ball right after a goal fetches it from the net and, with a turning kick,
// hits it back toward the field in frustration; then he gets up and is a sad defender. He gives
// up (and is sad at once) when the ball is out of his reach: too late, not lying at the goal
// line, in front of him, in the air, or he stands beside the goal.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PlayerMove;

class EnemeykickBallAfterGoalAI : public BaseAI {
public:
    static constexpr float kRunSpeed = 5.0f;  // m/s
    // Metres to the ball on the ground: a little more than his body and the ball touching, so
    // that he stops at the ball instead of nudging it off the line on his last step.
    static constexpr float kReach = 0.6f;
    static constexpr float kLateAfter = 1.5f;      // game seconds after the goal
    static constexpr float kLineBand = 0.55f;      // metres either side of the goal line
    static constexpr float kMaxBallHeight = 1.0f;  // metres
    static constexpr float kKickDelay = 0.1f;      // seconds of play into the kick
    static constexpr float kMaxOffBack = 80.0f;    // degrees off straight back to the field

    // -1 when he stands to the ball's right (his x greater), else 1: the kick pose's mirror.
    float getShootAniScaleX() const;

protected:
    void start() override;
    void onUpdate() override;

private:
    bool outOfReach() const;
    void doWhatYouShouldDo();
    void getUp();
    void end();

    PlayerMove* _playerMove = nullptr;
    bool _arrived = false;
};

}  // namespace brv
