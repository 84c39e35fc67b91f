#pragma once
// The replay camera straight above the pitch: it only zooms and follows, never turns.

#include "replay/camera/ReplayCam.hpp"

namespace brv {

class ReplayCamTop : public ReplayCam {
public:
    ReplayCamTop() {
        offsetZ = 5.0f;
        minZ = -23.0f;
        maxZ = 55.0f;
        minRot = maxRot = 90.0f;
    }
};

}  // namespace brv
