/*
 * Adds a repeating look at the ball to the ordinary wait. Each look asks anew whether he is the
 * watcher, so the role passes to another defender as the distances change. The loop runs beside
 * the inherited wait and is stopped by its handle in resetAI before the main state is set.
 */
#include "kick/ai/defender/EnemeyPlayerWaitAI_2.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

using DB = DefenderBody;

void EnemeyPlayerWaitAI_2::start() {
    FriendPlayerWaitAI::start();
    _watch = startRoutine(watch());
}

Routine EnemeyPlayerWaitAI_2::watch() {
    co_await seconds(kFirstLook);
    while (!replaced()) {
        look();
        co_await seconds(kLookEvery);
    }
}

bool EnemeyPlayerWaitAI_2::isWatcher() const {
    const GameSession* s = GameSession::instance;
    const GameObject* ball = _ball.get();
    const auto* body = gameObject().getComponent<BasePlayer>();
    // The wait holds the body kinematic, and a kinematic body reports no ground contact: his
    // feet at the ground's height count as standing too.
    const bool standing = body && (body->ground || transform().position().y <= kStanding);
    if (!s || !ball || !standing) return false;
    const glm::vec3 b = ball->transform().position();
    const GameObject* nearest = nullptr;
    float best = 0.0f;
    for (const auto& e : s->enemeys) {
        const GameObject* d = e.get();
        if (!d) continue;
        const float dis = glm::length(d->transform().position() - b);
        // The distance includes height, and on a tie the defender earlier in the session's list
        // stays the nearest.
        if (!nearest || dis < best) {
            nearest = d;
            best = dis;
        }
    }
    // He must be in the session's list himself, and at exactly 10 m he no longer counts.
    return nearest == &gameObject() && best < kNear;
}

void EnemeyPlayerWaitAI_2::look() {
    const GameSession* s = GameSession::instance;
    if (!s || !s->isFirstBallReady || !isWatcher()) return;
    auto* body = gameObject().getComponent<BasePlayer>();
    body->alert();
    const glm::vec3 to = _ball->transform().position() - transform().position();
    if (!_isAlert) {
        DB::face(gameObject(), to);
        return;
    }
    // A ball straight above or below leaves no level direction to turn to.
    if (glm::length(DB::flat(to)) <= DB::kTiny) return;
    // Each look covers 0.03 / 0.3 = a tenth of the angle still left, so from 90 degrees off he
    // turns 9, then 8.1, slowing as he comes round.
    const glm::quat q = glm::slerp(transform().rotation(), Transform::lookRotation(DB::flat(to)),
                                   std::min(1.0f, kLookEvery / kAlertTurn));
    DB::face(gameObject(), q * glm::vec3(0, 0, 1));
}

void EnemeyPlayerWaitAI_2::resetAI() {
    if (_watch >= 0) stopRoutine(_watch);
    _watch = -1;
    setAI<EnemeyPlayerAI>();
}

}  // namespace brv
