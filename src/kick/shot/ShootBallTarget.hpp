#pragma once
// The arrow over the teammate who should take the shot: 3 m above him, facing the camera
// (against its forward direction), until the attempt is decided.

#include "kick/ball/BallTargetMarker.hpp"

namespace brv {

class ShootBallTarget : public BallTargetMarker {
public:
    static ShootBallTarget* create(GameObject& figure) { return attach<ShootBallTarget>(figure); }

protected:
    float height() const override { return 3.0f; }
    glm::vec3 facing(glm::vec3, glm::vec3 cameraForward) const override { return -cameraForward; }
};

}  // namespace brv
