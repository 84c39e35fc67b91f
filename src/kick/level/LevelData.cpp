/*
 * Classifies a kick situation by camera, kick type and page, and turns a wind strength into a
 * velocity for the kick.
 */
#include "kick/level/LevelData.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr float kNoDirection = 1e-5f;
constexpr float kWindFloor = 0.2f;
constexpr float kWindSpan = 0.8f;
}  // namespace

int LevelData::page() const {
    // Division truncates toward zero, so level -7 gives page -1; rounding up is kept for positive
    // numbers.
    if (level <= 0) return level / kLevelsPerPage;
    return (level + kLevelsPerPage - 1) / kLevelsPerPage;
}

bool LevelData::isCornorCam() const {
    return camType == CamType::LEFT_CORNOR || camType == CamType::RIGHT_CORNOR;
}

bool LevelData::isSideCam() const {
    return camType == CamType::LEFT_SIDE || camType == CamType::RIGHT_SIDE;
}

bool LevelData::isBallStatic() const {
    if (isCornor() || isFreeKick() || isPenalty()) return true;
    return ballNoDribble && ballComeTime == 0.0f;
}

void LevelData::blowWind(float strength) {
    wind = strength;
    const float x = Random::range(-1.0f, 1.0f);
    const float z = Random::range(-1.0f, 1.0f);
    glm::vec3 direction(x, 0.0f, z);
    const float length = glm::length(direction);
    // Two draws almost exactly at zero cannot be normalised; the velocity is then zero although
    // wind keeps its strength. Otherwise strength 0.5 gives speed 0.6.
    direction = length > kNoDirection ? direction / length : glm::vec3(0.0f);
    windVel = direction * (kWindFloor + kWindSpan * strength);
}

void LevelData::calm() {
    wind = 0.0f;
    windVel = glm::vec3(0.0f);
}

}  // namespace brv
