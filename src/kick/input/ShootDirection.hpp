#pragma once
// The aiming line of the shoes that let the user aim: while a drag is in progress, a dashed
// line runs from just beyond the drawn power line along the kick's direction to the first
// boundary of the field a ball would meet, or collapses onto its start once that start lies
// beyond the goal line. Its dashes run faster with more power. Without those shoes it stays
// hidden.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class DashLine;
class DragBallDirtection;

class ShootDirection : public Component {
public:
    Handle<GameObject> ball;
    float maxDis = 50.0f;  // metres of the sweep
    DashLine* dashLine() const { return _dashLine; }

    void refreshView(glm::vec3 p1, glm::vec3 p2);
    // The power the tutorial finger shows, by the level's tutorial step.
    float powerPercentForTuto() const;

protected:
    void start() override;
    void lateUpdate() override;

private:
    DashLine* _dashLine = nullptr;
    DragBallDirtection* _dbd = nullptr;
    float _ballRadius = 1.0f;
};

}  // namespace brv
