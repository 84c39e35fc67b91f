#include "kick/setup/ShootTargetChoice.hpp"

#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr float kFarBall = 0.55f;  // ratio depth beyond which a teammate nearer the goal scores
}  // namespace

std::optional<ShootTargetChoice> ShootTargetChoice::choose(
    const LevelData& level, const std::vector<glm::vec3>& teamMates) {
    const int count = static_cast<int>(teamMates.size());
    if (count == 0) return std::nullopt;
    ShootTargetChoice c;
    if (count >= 2 && level.ballPos.z > kFarBall && teamMates[1].z > teamMates[0].z) c.index = 1;
    // With the user's player alone there is nobody else to draw: he is the target.
    if (c.index == 0 && count >= 2) c.index = Random::range(0, count - 1);
    if (level.isFreeKick()) c.index = 0;
    c.showMarker = !level.friends.empty();
    c.hitBallAtOnce = count == 1 || c.index == 0;
    return c;
}

}  // namespace brv
