#pragma once
// The plain form of the kick's first gesture, kept for scenes that want the drag without its
// extras (no super power, no screen-edge cancel, no hints). It draws its own ring of radius
// startDragDis under itself until the drag is committed or the shot taken, and a line from the
// ball opposite to the drag, 0.1 m above the ground and at most maxDragDis long. A release with
// some power writes direction and power into the session and switches on the touchBallPanel
// object, which the scene gives it.

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/scene/KickInputTuning.hpp"

namespace brv {

class LineRender;

class DragBallDirtection1 : public Component {
public:
    static constexpr float kGroundLift = 0.1f;  // metres: ring and line above the ground

    Handle<GameObject> ball;
    Handle<GameObject> touchBallPanel;  // switched on at commit
    float startDragDis = 2.0f;          // metres: the ring's radius
    float maxDragDis = KickInputTuning::kMaxDragDis;
    float powerPercent = 0.0f;  // 0..1
    glm::vec3 shootDir{0.0f};   // horizontal unit direction of the kick

    GameObject* ring() const { return _ring.get(); }
    LineRender* line() const { return _line; }
    bool isDone() const { return _isDone; }
    // Power and direction of a drag from the press point to end (ground points).
    void refreshView(glm::vec3 end);

protected:
    void start() override;
    void update() override;

private:
    void placeRing();
    glm::vec3 ballPos() const;

    Handle<GameObject> _ring;
    LineRender* _line = nullptr;
    glm::vec3 _downPos{0.0f};
    bool _dragging = false;
    bool _isDone = false;
};

}  // namespace brv
