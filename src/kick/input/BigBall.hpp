#pragma once
// The enlarged ball of the contact overlay. It enters from the side the real ball comes from,
// at a height that follows the real ball's, rests for 0.3 s and then rolls across the bottom
// of the overlay, bouncing on its floor line, at a speed set by how fast the real ball comes
// in (4.5 to 7 units a second, 6 to 7.7 for a header, slowed by the volley skill). A header's
// ball is smaller and flies in an arc that tops out in the middle. isOut turns true once it
// has left the frame, and the kicker has missed.
//
// Units are the overlay frame's (OverlayCamera): local x right, y up, the frame's centre 0.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "kick/scene/KickInputTuning.hpp"

namespace brv {

class OverlayCamera;

class BigBall : public Component {
public:
    Handle<OverlayCamera> cam;
    Handle<GameObject> shadow;
    float ballRadius = 0.0f;
    bool isHeadBall = false;
    glm::vec3 spd{0.0f};       // local units a second
    glm::vec2 posRatio{0.0f};  // x -1..1 across the frame, y 0..0.5 up it
    bool isOut = false;
    float gravity = KickInputTuning::kBigBallGravity;

    float camW() const { return _camW; }
    float camH() const { return _camH; }
    float bottom() const { return _bottom; }
    bool moving() const { return _begin; }
    // One movement step of dt seconds.
    void updatePos(float dt);
    // The speed limits for a header or a ground ball: (low, high).
    static glm::vec2 speedLimits(bool header);

protected:
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    void measure();
    void chooseStart();
    float baseSpeed(glm::vec2 limits) const;
    void placeViews();
    Routine beginLater();

    float _camW = 0.0f;
    float _camH = 0.0f;
    float _bottom = 0.0f;
    GameObject* _ballSprite = nullptr;
    bool _begin = false;
};

}  // namespace brv
