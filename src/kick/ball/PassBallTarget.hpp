#pragma once
// The arrow over the teammate who should receive the pass: 3 m above him, turned toward the
// camera's position, until the attempt is decided.

#include "kick/ball/BallTargetMarker.hpp"

namespace brv {

class PassBallTarget : public BallTargetMarker {
public:
    static PassBallTarget* create(GameObject& figure) { return attach<PassBallTarget>(figure); }

protected:
    float height() const override { return 3.0f; }
    glm::vec3 facing(glm::vec3 cameraPos, glm::vec3) const override {
        return cameraPos - transform().position();
    }
};

}  // namespace brv
