#pragma once
// The first gesture of a kick: the user drags on the pitch away from the ball, like pulling a
// sling. The kick goes opposite to the drag; its power grows with the drag's length up to 1 at
// maxDragDis metres, and a drag past one and a half times that gives 1.25, the super-power
// shot, when the user's shoes allow it in a career match. Releasing commits direction and
// power into the session and opens the contact overlay; a release that has hardly moved, or
// with the finger within 50 points of a screen edge, cancels the drag instead. A press over a
// control, a lost focus or a resized window never commits anything.
//
// States: idle -> dragging -> committed, and back to idle once the shot is in play, so a later
// touch of the same attempt can be dragged again. It acts only while the session's first ball
// is ready and the game is not paused; it switches itself off in replays and dribble levels.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "kick/scene/KickInputTuning.hpp"

namespace brv {

class LineRender;

class DragBallDirtection : public Component {
public:
    static constexpr const char* kCancelTutoKey = "dragEdgeCancelTuto";
    static constexpr float kCancelHintSeconds = 1.6f;  // real time
    static constexpr float kTutoSeconds = 5.0f;        // real time, unless a new drag starts
    static constexpr int kCancelPicture = 1;           // the picture lesson of a cancelled drag

    Handle<GameObject> ballRange;         // optional ring under the ball
    Handle<GameObject> superPowerEffect;  // shown while the drag is in the super-power zone
    Handle<LineRender> arrow;             // the arrow head at the far end of the line
    Handle<GameObject> touchBallPanel;    // the overlay made at commit
    Handle<GameObject> uiRoot;            // the scene's controls: the overlay goes under it
    float startDragDis = 2.0f;
    float maxDragDis = KickInputTuning::kMaxDragDis;
    Handle<GameObject> ball;
    float powerPercent = 0.0f;  // 0..1, or 1.25 with super power
    glm::vec3 shootDir{0.0f};   // horizontal unit direction of the kick
    // Screen-edge warnings, and what a cancel shows (a hint, or the first time a short lesson).
    Handle<GameObject> leftHint, rightHint, topHint, downHint;
    Handle<GameObject> cancelHint, cancelTuto;
    glm::vec4 power1Color = KickInputTuning::kPower1Color;
    glm::vec4 power3Color = KickInputTuning::kPower3Color;

    bool isRealDrag() const { return _realDrag; }
    bool isDragingBall() const { return _isDragingBall; }
    bool isDone() const { return _isDone; }
    bool dragTooLong() const { return _dragTooLong; }
    bool superPowerEnable() const { return _superPowerEnable; }
    LineRender* lineRender() const { return _lineRender; }

    // Hides every drawing and hint, and returns to idle.
    void reset();
    // Power, direction and drawing for a drag from the press point to end (ground points).
    void refreshView(glm::vec3 end);
    void onStartDrag(glm::vec3 downPos, bool realDrag);
    // Shows the edge hints for the pointer; true when it lies within the margin of an edge.
    bool isMouseOffScreen();
    // Where the pointer's ray from the active kick camera meets the ground, at the ball's
    // height; (0, ball height, 0) when it meets none.
    glm::vec3 groundPoint(glm::vec2 pointer) const;
    // Whether super power can be had in this attempt (shoes, career match, not an event).
    static bool superPowerAllowed();

protected:
    void start() override;
    void update() override;

private:
    void release(glm::vec3 end);
    void cancel();
    void commit();
    void updateLineColor();
    void shakeColor();
    void showEffect(bool on);
    void showHint(GameObject* hint, const std::string& text, glm::vec4 color, float seconds);
    glm::vec3 ballPos() const;

    int _startFrame = 0;
    bool _isDragingBall = false;
    bool _realDrag = false;
    glm::vec3 _downPos{0.0f};
    bool _superPowerEnable = false;
    bool _dragTooLong = false;
    bool _isDone = false;
    LineRender* _lineRender = nullptr;
    int _colorFlag = 1;
    float _colorProgress = 0.0f;
    glm::vec4 _lineColor{1.0f};
};

}  // namespace brv
