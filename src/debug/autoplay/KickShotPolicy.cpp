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
// A pass along the ground: power grows with the distance up to a firm pass.
constexpr float kPassPerMetre = 1.0f / 35.0f;
constexpr float kMaxPassPower = 0.9f;
// A cross: a tap below the centre lifts it; power carries it to his head.
constexpr float kCrossLift = -0.45f;
constexpr float kCrossBase = 0.1f;
constexpr float kCrossPerMetre = 1.0f / 75.0f;
// Over a wall: a tap this far below the centre lifts the ball over it from 9 m, and this power
// brings it down under the bar (measured over seeded free kicks from 17 to 27 m).
constexpr float kOverWallLift = -0.35f;
constexpr float kOverWallBase = 0.02f;
constexpr float kOverWallPerMetre = 0.02f;
constexpr float kRunAhead = 6.0f;     // metres
constexpr float kRunToMiddle = 0.7f;  // share of his distance from the middle kept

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

KickShotChoice KickShotPolicy::overWall(KickAimPolicy policy, glm::vec3 from,
                                        const glm::vec3* keeper) {
    if (policy == KickAimPolicy::Random) return random();
    KickShotChoice shot = aimed(from, keeper);
    const float distance =
        glm::length(glm::vec2(KickPitch::kDoorPos.x - from.x, KickPitch::kDoorPos.z - from.z));
    shot.power = std::clamp(kOverWallBase + distance * kOverWallPerMetre, 0.0f, 1.0f);
    shot.contact.y = kOverWallLift + Random::range(-kJitter, kJitter);
    return shot;
}

KickShotChoice KickShotPolicy::pass(KickAimPolicy policy, glm::vec3 from, glm::vec3 to,
                                    bool cross) {
    if (policy == KickAimPolicy::Random) return random();
    KickShotChoice shot;
    shot.dir = flat(to - from);
    const float distance = glm::length(glm::vec3(to.x - from.x, 0, to.z - from.z));
    if (cross) {
        shot.power = std::clamp(kCrossBase + distance * kCrossPerMetre, 0.0f, 1.0f);
        shot.contact = {Random::range(-kJitter, kJitter), kCrossLift};
    } else {
        shot.power = std::clamp(distance * kPassPerMetre, 0.0f, kMaxPassPower);
        shot.contact = {Random::range(-kJitter, kJitter), Random::range(0.0f, kJitter)};
    }
    return shot;
}

glm::vec3 KickShotPolicy::runTarget(KickAimPolicy policy, glm::vec3 mate, float reach) {
    if (policy == KickAimPolicy::Random) {
        const float angle = Random::range(0.0f, 6.2831853f);
        const float r = reach * std::sqrt(Random::value());
        return mate + glm::vec3(r * std::sin(angle), 0.0f, r * std::cos(angle));
    }
    // On toward the goal, drawn in toward the middle so the run opens a shot.
    const glm::vec3 toGoal = flat(KickPitch::kDoorPos - mate);
    glm::vec3 at = mate + toGoal * Random::range(kRunAhead * 0.5f, kRunAhead);
    at.x *= kRunToMiddle;
    at.y = 0.0f;
    return at;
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
