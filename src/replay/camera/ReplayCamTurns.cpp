/*
 * Turns ball nearness into tilt: at nearness 1 the back camera has minRot and the forward one
 * maxRot, because they face each other.
 */
#include <cmath>

#include "replay/camera/ReplayCamBack.hpp"
#include "replay/camera/ReplayCamForward.hpp"

namespace brv {

namespace {
// fmod keeps the sign, so -90 becomes 270.
float positive(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

void ReplayCamBack::onCreated() {
    const glm::vec3 e = transform().eulerAngles();
    orgRotate = {positive(e.x), positive(e.y), positive(e.z)};
}

void ReplayCamBack::tilt(float f) {
    transform().setEulerAngles({maxRot - f * (maxRot - minRot), orgRotate.y, 0.0f});
}

void ReplayCamForward::tilt(float f) {
    transform().setEulerAngles({minRot + f * (maxRot - minRot), 0.0f, 0.0f});
}

}  // namespace brv
