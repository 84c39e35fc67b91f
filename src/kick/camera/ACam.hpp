#pragma once
// One of the five kick cameras: an orthographic camera on this object, with its own light that
// shines only while it is the active camera. The active camera gives the level its frame:
// ratioToPos turns a level's ratio positions into world points on the ground it shows, and its
// bounds (the playable ground as it sees it) are what the referee and the figures test against.
//
// init runs once the scene has enabled it; putBall then places the ball. The three kinds
// (forward, corner, side) differ in how they settle and in how they bound the ground.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.hpp"
#include "kick/camera/ABaseCam.hpp"
#include "kick/camera/GroundView.hpp"
#include "kick/level/LevelData.hpp"

namespace brv {

class ACam : public ABaseCam {
public:
    Handle<GameObject> door;
    Handle<GameObject> ball;

    virtual void init();
    virtual float getMaxX(float /*z*/) const { return _maxX; }
    virtual float getMinX(float /*z*/) const { return _minX; }
    virtual float minZ() const { return _minZ; }
    virtual void putBall(GameObject& /*door*/, GameObject& /*ball*/) {}
    virtual bool isCornorCam() const { return false; }
    float maxZ() const { return _maxZ; }
    float camMaxZ() const { return _camMaxZ; }
    float camMinZ() const { return _camMinZ; }

    // The camera as it stands now, and where the ray through a viewport point (0..1) meets the
    // ground.
    GroundView view() const;
    // The same camera's ground as a view of that width over height would show it.
    GroundView viewAt(float aspect) const;
    glm::vec3 ground(float u, float v) const { return view().ground(u, v); }
    // The level's frame under this camera: the camera type is the level's, not this one's.
    RatioFrame frame() const;
    glm::vec3 doorPos() const { return frame().doorPos(); }
    glm::vec3 ratioToPos(glm::vec3 ratio) const { return frame().ratioToPos(ratio); }

    // The level the session plays; null when there is none.
    static const LevelData* levelData();

protected:
    glm::vec3 doorPosition() const;
    // Puts the ball on a ground point, resting on it, and tells the session where it lies.
    static void placeBall(GameObject& ball, glm::vec3 groundPoint, float lift = 0.0f);
    // Remembers the camera's rotation and size as it settled.
    void rememberRest();
    // After a won attempt in a career match, eases the view onto the teammate who holds the
    // ball: centre on him, closer (0.7 of the size) and tilted 10 degrees further down. Waits
    // `delay` seconds after the win; pass and dribble levels never follow.
    void followHolder(float delay);
    // Game seconds since the win was first seen; negative while not won. Stamps the win.
    float sinceWin();
    float aspect() const;
    // Half the view's width in world units.
    float halfWidth() const;

    float _minX = 0.0f, _maxX = 0.0f, _minZ = 0.0f, _maxZ = 0.0f;
    float _camMaxZ = 0.0f, _camMinZ = 0.0f;
    glm::quat _orgQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float _orgOrthographicSize = 0.0f;
    float _startTime = 0.0f;  // game seconds when the attempt was first seen won; 0 before
};

}  // namespace brv
