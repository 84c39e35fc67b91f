#pragma once
// What the three replay cameras share: an orthographic camera that follows the ball of a
// playback. It zooms out for a ball near the near end of its depth range and in for a far one,
// keeps the ball inside a window around the middle of the view (eased for small moves, at once
// for large ones and during the first frames or a scrub), and keeps the ground it shows inside
// the pitch bounds. While playback is paused and the bar is not held it stands still.
//
// Outside replay mode the camera hides its object as it is created. Its object must carry the
// camera and stand at its starting pose before this component is added. The kinds differ in their
// defaults, in how they tilt with the ball's depth and in which corner of the view is the near left
// one.

#include <glm/vec3.hpp>

#include "engine/core/GameObject.hpp"
#include "kick/camera/ABaseCam.hpp"

namespace brv {

class Camera;

class ReplayCam : public ABaseCam {
public:
    static constexpr float kGoalSideReach = 13.6f;  // m beside the goal: no more sideways pull
    static constexpr int kPlacedFrames = 2;         // frames up to this one are placed at once

    float toCamDis = 0.0f;  // camera to the ground under the view centre, taken at start
    float maxX = 38.0f, minX = -38.0f;  // pitch bounds of the seen ground, m
    float maxZ = 59.5f, minZ = -21.0f;  // the same in depth; also the ball's zoom and tilt range
    float minSize = 12.0f, maxSize = 20.0f;  // half view heights for a far and a near ball, m
    float minRot = 25.0f, maxRot = 30.0f;    // tilt range, degrees
    Camera* cam = nullptr;
    Handle<GameObject> targetTrans;  // the ball
    float goalTime = 0.0f;
    bool _isGoal = false;
    float offsetZ = 10.0f;  // how far beyond the ball, in z, the view centre aims, m

    // Zoom and tilt by the ball's depth, then restrainBall.
    void followBall();
    // Moves the view so that the ground it shows lies inside the bounds.
    void checkBundary();
    // Keeps the ball inside the middle window of the view.
    void restrainBall();
    // Where the ray through the view point (0..1 each way, from the bottom left) meets the
    // ground: the point at the signed distance along the ray, or the ray's origin when it runs
    // level with the ground.
    glm::vec3 getCamViewPortToPlanePos(float x, float y) const;
    void onFirstFrame();

    // The seen ground's width along x and depth along z, both positive.
    glm::vec2 seenSize() const;
    float sizeFor(float f) const { return minSize + f * (maxSize - minSize); }
    // 1 for a ball at or before minZ, 0 at or beyond maxZ.
    float nearness(float ballZ) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

protected:
    // Turns the camera for the nearness f; the top camera keeps its rotation.
    virtual void tilt(float /*f*/) {}
    // The view's lower-left corner lies beyond its upper-right one in x and z.
    virtual bool looksBack() const { return false; }
    virtual void onCreated() {}

private:
    void follow();
    int _firstFrameSlot = -1;
    bool _created = false;
};

}  // namespace brv
