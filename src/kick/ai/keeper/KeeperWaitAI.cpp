/*
 * Names the state that follows the pause and offers a turn toward an object that is either eased
 * over several frames or made at once.
 */
#include "kick/ai/keeper/KeeperWaitAI.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "kick/ai/keeper/KeeperAI.hpp"
#include "kick/figure/BaseKeeper.hpp"

namespace brv {

void KeeperWaitAI::resetAI() { setAI<KeeperAI>(); }

void KeeperWaitAI::towardTarget(const GameObject& target, bool rightNow) {
    auto* body = gameObject().getComponent<BaseKeeper>();
    if (!body || !body->ground) return;
    glm::vec3 offset = target.transform().position() - transform().position();
    offset.y = 0.0f;
    if (offset.x == 0.0f && offset.z == 0.0f) return;
    const glm::quat want = Transform::lookRotation(offset);
    // At 60 frames a second he makes about a sixth of the remaining turn per frame; the clamp
    // stops a frame longer than 0.1 s from carrying him past the target.
    const float share =
        rightNow ? 1.0f : std::clamp(engine().clock().deltaTime * 10.0f, 0.0f, 1.0f);
    transform().setRotation(glm::normalize(glm::lerp(transform().rotation(), want, share)));
}

}  // namespace brv
