#pragma once
// The replay camera behind the kicker, looking at the goal as the forward kick camera does: it
// tilts down further for a near ball.

#include "replay/camera/ReplayCam.hpp"

namespace brv {

class ReplayCamForward : public ReplayCam {
public:
    ReplayCamForward() { maxZ = 63.0f; }

protected:
    void tilt(float f) override;
};

}  // namespace brv
