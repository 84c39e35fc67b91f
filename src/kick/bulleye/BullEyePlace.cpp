/*
 * Measures a target by its scaled trigger sphere and moves it to a random spot in the goal mouth,
 * keeping its depth.
 */
#include "kick/bulleye/BullEyePlace.hpp"

#include <algorithm>

#include "data/config/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kick/bulleye/BullEyes.hpp"

namespace brv {

float BullEyePlace::halfWidth(const GameObject& target) {
    const auto* trigger = target.getComponentInChildren<SphereCollider>(true);
    if (!trigger) return 0.0f;
    const glm::vec3 s = trigger->transform().lossyScale();
    return trigger->radius() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

void BullEyePlace::setRandomPos(GameObject& target) const {
    // The radius follows the current scale, so the target must be scaled before this call. With r
    // 0.5, across is drawn from 0.6 to 7.2, and a height draw of 0.53 is raised to 0.6.
    const float r = halfWidth(target);
    const float across = Random::range(r + kMargin, BullEyes::kGoalWidth - r - kMargin);
    const float up = std::max(r + kMargin, Random::range(r, BullEyes::kGoalHeight - r));
    const glm::vec3 at = target.transform().position();
    const float postX = GameConfig::doorPos.x - 0.5f * BullEyes::kGoalWidth;
    target.transform().setPosition({postX + across, up, at.z});
}

}  // namespace brv
