#include "debug/autoplay/KickShotPolicy.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "kick/scene/KickPitch.hpp"

namespace brv {
namespace {

constexpr float kPostX = 3.9f;          // the goal's half-width, metres
constexpr float kCentredKeeper = 0.3f;  // a keeper this near the middle leaves both sides
constexpr float kPowerPerMetre = 1.0f / 60.0f;
constexpr float kAimedLift = 0.0f;
constexpr float kJitter = 0.05f;

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec3(0.0f, 0.0f, 1.0f) : v / length;
}

}  // namespace

KickShotChoice KickShotPolicy::choose(KickAimPolicy policy, glm::vec3 from,
                                      const glm::vec3* keeper) {
    return policy == KickAimPolicy::Aimed ? aimed(from, keeper) : random();
}

KickShotChoice KickShotPolicy::aimed(glm::vec3 from, const glm::vec3* keeper) {
    float side = Random::chance(0.5f) ? 1.0f : -1.0f;
    if (keeper && std::abs(keeper->x - KickPitch::kDoorPos.x) > kCentredKeeper)
        side = keeper->x > KickPitch::kDoorPos.x ? -1.0f : 1.0f;
    const glm::vec3 target = KickPitch::kDoorPos + glm::vec3(side * (kPostX - kInsidePost), 0, 0);
    KickShotChoice shot;
    shot.dir = flat(target - from);
    const float distance = glm::length(glm::vec3(target.x - from.x, 0, target.z - from.z));
    shot.power = std::clamp(0.35f + distance * kPowerPerMetre, kMinAimedPower, kMaxAimedPower);
    shot.contact = {Random::range(-kJitter, kJitter),
                    kAimedLift + Random::range(-kJitter, kJitter)};
    return shot;
}

KickShotChoice KickShotPolicy::random() {
    KickShotChoice shot;
    const float angle = Random::range(0.0f, 6.2831853f);
    shot.dir = {std::sin(angle), 0.0f, std::cos(angle)};
    shot.power = Random::range(0.15f, 1.0f);
    // A point of the disc, evenly spread.
    const float r = 0.9f * std::sqrt(Random::value());
    const float a = Random::range(0.0f, 6.2831853f);
    shot.contact = {r * std::cos(a), r * std::sin(a)};
    return shot;
}

}  // namespace brv
