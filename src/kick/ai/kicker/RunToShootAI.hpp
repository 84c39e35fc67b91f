#pragma once
// The user's kicker running onto a ball that comes to him (a cross or a pass): he starts
// behind the ball's spot on a diagonal, 3.5 m for each second of the level's ballComeTime,
// and runs in a straight line to 0.5 m from the spot, arriving as the ball does. He takes it
// into his shot with the body zone that its height above his feet meets (below 0.45 of his
// height the foot, below 0.65 the chest, else the head's pose) or, with room in front of him,
// carries it one run further first (canDribble).
//
// While he runs his body is kinematic and his collider off, so nothing knocks him off his line.

#include <glm/vec3.hpp>

#include "base/random/Randomor.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class RunToShootAI : public BaseAI {
public:
    static constexpr float kRunSpeed = 3.5f;   // metres of start distance per second
    static constexpr float kArriveGap = 0.5f;  // metres from the ball's spot
    static constexpr float kLowBelow = 0.45f;  // ball height above his feet over his height
    static constexpr float kMiddleBelow = 0.65f;
    static constexpr float kGreetDelay = 0.05f;  // game seconds to the sound and flash
    // The room a dribble needs.
    static constexpr float kMaxFeetHeight = 0.22f;  // metres: he is on the ground
    static constexpr float kMaxBallHeight = 2.2f;
    static constexpr float kMaxPastBall = 0.6f;       // metres beyond the ball toward the goal
    static constexpr float kMaxTurnFromGoal = 75.0f;  // degrees off facing the goal end
    static constexpr float kClearDistance = 7.0f;     // metres ahead free of defenders
    static constexpr float kClearAngle = 36.0f;       // degrees either side of his facing

    float _startTime = 0.0f;    // game seconds at start-up
    float ballComeTime = 0.0f;  // the level's
    glm::vec3 playerDir{0.0f};  // horizontal, from the spot to where the coming ball set off
    Randomor randomer{0};       // seeded with the ball's position

    // Whether he may carry the ball on instead of shooting at once: he is alone on his side,
    // on the ground, not past the ball, facing the goal end, not in the academy, the dribble's
    // own tests allow it and no defender stands close in front of him.
    bool canDribble() const;
    // The part of canDribble that is about his body, the ball and the defenders.
    bool roomToDribble() const;

protected:
    void start() override;

    // What he does with the ball once he meets it.
    void takeBall();
    void startShot();
    void startDribble();

private:
    void setRunning(bool running);
    bool defenderAhead() const;
};

}  // namespace brv
