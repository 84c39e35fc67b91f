#pragma once
// The ball that comes to the user's kicker from a cross or a pass, as both approach states
// start it. A look-alike ball sets off 8 to 11 m from the kicker at a height of 1 to 3.5 m and
// reaches the real ball's spot in the level's ballComeTime, carrying the real ball with it.
// Where it starts is drawn from a sequence seeded with the ball's position, so a level's ball
// comes from the same place each time it is played with the same random state.
//
// The start keeps out of the last 5 m before the goal line (it then comes along the x axis
// instead) and, for a kicker who runs in, inside the touch lines (it then comes along z).

#include <glm/vec3.hpp>

#include "base/random/Randomor.hpp"
#include "kick/ball/TouchPoint.hpp"

namespace brv {

class FakeMovingBall;
class GameObject;

class IncomingBall {
public:
    enum class Taker { Standing, Running };

    static constexpr float kMinHeight = 1.0f;  // metres: where the coming ball starts
    static constexpr float kMaxHeight = 3.5f;
    static constexpr float kGoalLineClear = 5.0f;  // metres before the goal line kept free

    // What the start-up of an approach leaves: the sequence it drew from (the runner draws on
    // from it), the horizontal direction from the kicker to the coming ball, the level's
    // ballComeTime and the look-alike ball.
    struct Sent {
        Randomor randomer{0};
        glm::vec3 playerDir{0.0f};
        float ballComeTime = 0.0f;
        FakeMovingBall* fake = nullptr;
    };

    // From the moment a figure waits for the coming ball, no drag is taken: the session waits
    // for the first ball.
    static void expect();
    // Where the coming ball starts for a kicker at `kicker` (for the runner, the ball's spot)
    // and the real ball at `ball`: the draws in order angle, distance, the fall-back distances
    // when needed, then the height. levelBallX is the level's ball ratio across the view.
    static glm::vec3 startPoint(Randomor& r, glm::vec3 kicker, glm::vec3 ball, glm::vec3 door,
                                float levelBallX, Taker taker);
    // Sends the coming ball to the scene ball of the current level for a kicker standing at his
    // spot: the session then waits for the first ball (isFirstBallReady false, lastAction 2).
    static Sent send(const GameObject& kicker, glm::vec3 door, Taker taker);
    // The body zone that meets a ball at `ratio` of the figure's height.
    static TouchPoint zoneFor(float ratio, float lowBelow, float middleBelow);
    // The figure's height: that of its capsule.
    static float figureHeight(const GameObject& figure);
    // After delay game seconds the sound of a taken ball and the flash at the ball; it comes
    // even when the taker's state has changed meanwhile.
    static void greet(float delay);
};

}  // namespace brv
