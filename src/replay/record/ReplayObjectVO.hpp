#pragma once
// The recorded pose of one object in one frame: its world pose and, for a figure, the frame of
// its frame-by-frame animation on show and whether that frame is mirrored. A ball keeps the
// animation fields at their defaults.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace brv {

struct ReplayObjectVO {
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};  // world rotation; all zero until recorded
    glm::vec3 pos{0.0f};                         // world position, metres
    int aniDex = 0;       // index of the animation on show in the figure's SimpleAni
    int aniFrame = 0;     // frame within that animation
    float scaleX = 1.0f;  // x scale of the frame's carrier: 1 normal, -1 mirrored
};

}  // namespace brv
