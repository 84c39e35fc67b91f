/*
 * Extends the main defender state with a turn toward the ball and a stricter test of who is near
 * it. start runs the main state's own start-up first, then copies the session's list of defenders,
 * which isNearEnough ranks by distance on each call. The turn is a routine of its own that ends
 * for good once he moves.
 */
#include "kick/ai/defender/EnemeyPlayerWallJumpedAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

using DB = DefenderBody;

void EnemeyPlayerWallJumpedAI::start() {
    EnemeyPlayerAI::start();
    if (GameSession::instance) tempArr = GameSession::instance->enemeys;
    rotateSpd = Random::range(kRotateMin, kRotateMax);
    rotateOffset = glm::vec3(0.0f);
    startRoutine(turnToBall());
}

Routine EnemeyPlayerWallJumpedAI::turnToBall() {
    auto* rig = gameObject().getComponent<Rigidbody>();
    while (rig && !replaced()) {
        const glm::vec3 v = rig->velocity();
        // The limit is on the squared speed, so 0.1 means about 0.32 m/s. Reaching it once ends
        // the routine, and a later stop does not bring the turning back.
        if (glm::dot(v, v) >= kStill2) co_return;
        const GameObject* ball = _ball.get();
        const glm::vec3 to =
            ball ? DB::flat(ball->transform().position() - transform().position()) + rotateOffset
                 : glm::vec3(0.0f);
        if (glm::length(DB::flat(to)) > DB::kTiny) {
            // At a rate of 3 and a frame of 0.02 s he covers 6 percent of the remaining angle. The
            // clamp keeps a very long frame from turning him past the ball.
            const float t =
                std::clamp(static_cast<float>(engine().clock().deltaTime) * rotateSpd, 0.0f, 1.0f);
            const glm::quat q =
                glm::slerp(transform().rotation(), Transform::lookRotation(DB::flat(to)), t);
            DB::face(gameObject(), q * glm::vec3(0, 0, 1));  // the yaw of it
        }
        co_await nextFrame();
    }
}

bool EnemeyPlayerWallJumpedAI::isNearEnough() const {
    const GameObject* ball = _ball.get();
    if (!ball) return false;
    const glm::vec3 b = ball->transform().position();
    std::vector<const GameObject*> near;
    for (const auto& e : tempArr)
        if (const GameObject* d = e.get()) near.push_back(d);
    std::stable_sort(near.begin(), near.end(), [b](const GameObject* x, const GameObject* y) {
        return glm::length(x->transform().position() - b) <
               glm::length(y->transform().position() - b);
    });
    const auto mine = std::find(near.begin(), near.end(), &gameObject());
    // He must be first or second in the order. Without a session at start-up the list is empty and
    // the answer is no.
    if (mine == near.end() || mine - near.begin() >= kNearest) return false;
    for (const GameObject* d : near) {
        const EnemeyPlayerAI* main = d->getComponent<EnemeyPlayerAI>();
        if (!main || main->replaced()) continue;
        // Only the nearest defender still in his main state decides. If that is a teammate 5 m
        // from the ball, the second man stays out of it; at 6 m or more he counts as near too.
        return d == &gameObject() || glm::length(d->transform().position() - b) >= kOtherNear;
    }
    return true;
}

}  // namespace brv
