#pragma once
// The replay camera behind the goal, looking back up the pitch at the kicker: it tilts down
// further as the ball comes toward it and keeps the heading it was placed with.

#include <glm/vec3.hpp>

#include "replay/camera/ReplayCam.hpp"

namespace brv {

class ReplayCamBack : public ReplayCam {
public:
    glm::vec3 orgRotate{0.0f};  // the rotation when created, degrees, each 0..360

    void restrianBall() { restrainBall(); }

protected:
    void tilt(float f) override;
    bool looksBack() const override { return true; }
    void onCreated() override;
};

}  // namespace brv
