#pragma once
// The drag lesson of introductory steps 1 to 3: a hand presses on the pitch below the middle of
// the view and drags back, away from the goal, while the real drag display draws the arrow it
// would make. One demonstration starts 0.2 s into the attempt and another every 5 s, all on
// the game clock, so none runs while a picture lesson has stopped it. Once the player holds a
// finger on the pitch (after the first 0.3 s, so the press that closes a picture lesson does
// not count) the lesson and its hand go. Not in replays, nor on other steps.

#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class DragBallDirtection;
class TutoFinger;

class DragBallTuto : public Component {
public:
    static constexpr float kFirstDelay = 0.2f;  // game seconds before the first demonstration
    static constexpr float kRepeat = 5.0f;      // between demonstrations
    static constexpr float kIgnoreHold = 0.3f;  // a hold this early does not end the lesson
    static constexpr float kCycle = 2.0f;       // a demonstration's press, drag and hold
    // Where on the view the hand presses: across the middle, 0.35 of the way up.
    static constexpr float kPressU = 0.5f;
    static constexpr float kPressV = 0.35f;

    struct Drag {
        glm::vec3 direction;  // back is -z, left -x
        float length;         // metres on the pitch
    };
    // The demonstrated drag by step; none for the steps without one.
    static std::optional<Drag> dragOf(int step);

    Handle<GameObject> ball;
    // The hand's place on the pitch, and the drag display's end while it drags.
    glm::vec3 fingerPos() const { return _fingerPos; }
    // Where the hand presses: the pitch under that point of the active camera's view, at the
    // ball's height.
    glm::vec3 pressPoint() const;

protected:
    void start() override;
    void update() override;

private:
    Routine demonstrate();
    Routine cycle(Drag drag);
    void moveFinger(glm::vec3 ground);
    void finish();

    TutoFinger* _finger = nullptr;
    Handle<DragBallDirtection> _dragDirection;
    float _startTime = 0.0f;
    glm::vec3 _fingerPos{0.0f};
};

}  // namespace brv
