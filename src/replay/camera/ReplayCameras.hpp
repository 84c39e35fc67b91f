#pragma once
// The three replay cameras of the kick scene, each with its light and its scan-line look, all
// switched off; the replay controls switch on one at a time. They follow `ball`.

#include <vector>

#include "replay/camera/ReplayCamBack.hpp"
#include "replay/camera/ReplayCamForward.hpp"
#include "replay/camera/ReplayCamTop.hpp"

namespace brv {

struct ReplayCameras {
    ReplayCamBack* back = nullptr;
    ReplayCamForward* forward = nullptr;
    ReplayCamTop* top = nullptr;

    static ReplayCameras build(GameObject* parent, GameObject* ball);
    // In switching order: forward, back, top.
    std::vector<ReplayCam*> list() const { return {forward, back, top}; }
};

}  // namespace brv
