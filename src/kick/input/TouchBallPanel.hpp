#pragma once
// The second gesture of a kick: the overlay with the enlarged ball. The user taps the moving
// ball, and where the tap lands on it (each axis -1..1, right and up positive) is the contact
// point, written to the session; the overlay closes 0.3 s later and the shot goes 0.45 s after
// the tap through the ball's Shoot. A tap beside the ball is ignored. If the enlarged ball
// leaves the screen first, the kicker has missed it: the shot goes at once with no power and
// no contact point, and the ball keeps the path it came on.
//
// A tap far enough from the centre (0.4) by a free-kick taker is a curved shot: his free-kick
// state steps to the curve run-up.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {

class BigBall;
class OverlayCamera;

class TouchBallPanel : public Component {
public:
    static constexpr const char* kTemplate = "ui/kick/TouchBallPanel";
    static constexpr float kCurveShotX = 0.4f;

    glm::vec2 touchPoint{0.0f};
    bool clickedBall = false;

    // The overlay under the scene's controls (or on its own without a UI toolkit).
    static GameObject* create(GameObject* uiRoot);

    BigBall* ball() const { return _ball; }
    OverlayCamera* camera() const { return _cam; }
    // A teammate with the ball at a free kick, and a contact point this far to one side.
    bool isCurveShoot() const;
    void DisableSelf();
    void shoot();

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void miss();
    void tap(glm::vec2 pointer);

    OverlayCamera* _cam = nullptr;
    BigBall* _ball = nullptr;
    int _startFrame = 0;
    glm::vec3 _deltaPos{0.0f};
};

}  // namespace brv
