#pragma once
// The run-target marker at a teammate's feet, shown before the kick when the shoes let the
// user direct teammates. A press within 3 m of the marker (the nearest marker wins) and a drag
// of at least 1.5 m choose the point he runs to once the shot is taken: a scrolling line runs
// from the marker to a ring at that point, kept 0.6 m short of the goal line and 0.5 m inside
// the active camera's field. After the shot the point is handed to the teammate as a
// PlayerRunDestinationAIChecker. While the press is on a marker the kick drag does not start.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class Camera;
class LineRender;

class DragPlayerDestination : public Component {
public:
    static constexpr const char* kTemplate = "prefabs/DragPlayerDestination";
    static constexpr float kDragStart = 0.5f;     // m the pointer moves before a drag begins
    static constexpr float kGoalMargin = 0.6f;    // m short of the goal line
    static constexpr float kViewMargin = 0.5f;    // m inside the camera's bounds
    static constexpr float kLineEndGap = 0.3f;    // m between the line's end and the point
    static constexpr float kLineWidth = 0.35f;    // m
    static constexpr float kRingTurn = 1.0f;      // degrees a frame
    static constexpr float kEndRingScale = 1.6f;  // the end ring is 1.6 m across

    static inline std::vector<DragPlayerDestination*> list;       // live markers, creation order
    static inline DragPlayerDestination* draingTarget = nullptr;  // the marker being dragged

    float _circleRadius = 2.2f;    // start ring scale; the line starts this / 1.7 out
    float _colliderRadius = 3.0f;  // m: how near a press must be to grab the marker
    float _minDragDis = 1.5f;      // m: the shortest drag that chooses a point
    Handle<GameObject> targetPlayer;
    glm::vec3 aliitleBitHigh{0.0f, 0.1f, 0.0f};  // drawn this far above the ground
    bool _isDown = false;
    bool _isDraging = false;
    glm::vec3 _downPos{0.0f};
    glm::vec3 _endPos{0.0f};
    float scrollSpeed = 1.0f;    // texture lengths a second
    bool haveTargetPos = false;  // a point waits for the shot

    // A marker under the teammate, at his feet.
    static DragPlayerDestination* create(GameObject& teammate);
    // The pointer's ground point is on a visible marker.
    static bool isDragingPlayer();

    bool visible() const { return _visible; }
    void setVisible(bool value);
    // The pointer's ground point is within reach of this visible marker.
    bool isOnTarget() const;
    // No visible marker lies nearer the pointer's ground point (the first in the list on a tie).
    bool isNearestTarget() const;
    // Where the ray through a screen point (layout points) meets the ground.
    glm::vec3 getXZPoint(glm::vec2 screen) const;
    // p kept short of the goal and inside the active camera's field.
    glm::vec3 fixEndPos(glm::vec3 p) const;
    void onEndDrag();
    void updateLine();
    void updateEndIndicator();

    GameObject* startCircle() const { return _startCircle.get(); }
    GameObject* endCircle() const { return _endCircle.get(); }
    LineRender* line() const { return _lineRender; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    // Hidden before the first ball is ready, while his teammate holds the ball and after the
    // shot; true when hidden.
    bool hideNow();
    void handlePointer();
    glm::vec3 pointerGround() const;
    float pointerDistance() const;
    Camera* camera() const;

    LineRender* _lineRender = nullptr;
    Handle<GameObject> _startCircle;  // "circle1"
    Handle<GameObject> _endCircle;    // "circle2"
    std::string _mainTex = "_MainTex";
    bool _visible = true;
};

}  // namespace brv
