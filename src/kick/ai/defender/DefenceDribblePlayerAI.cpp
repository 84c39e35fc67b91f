/*
 * Steers a defender parallel to whoever holds the ball. Each frame first asks whether another
 * state should take over, and shadows the holder only if none did. With nobody holding the ball he
 * gets no new steering.
 */
#include "kick/ai/defender/DefenceDribblePlayerAI.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "kick/ai/defender/DefenderBody.hpp"
#include "kick/ai/defender/EnemeyPlayerAI.hpp"
#include "kick/ai/defender/EnemeyPlayerHappyAI.hpp"
#include "kick/ai/defender/EnemeyPlayerSadAI.hpp"
#include "kick/ai/defender/EnemeyPlayerWaitAI.hpp"
#include "kick/figure/BasePlayer.hpp"
#include "kick/figure/PlayerMove.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

using DB = DefenderBody;

void DefenceDribblePlayerAI::start() {
    _body = gameObject().getComponent<BasePlayer>();
    _move = gameObject().getComponent<PlayerMove>();
    if (GameObject* ball = _ball.get()) _ballTrans = &ball->transform();
    if (GameObject* door = _door.get()) _doorTrans = &door->transform();
    if (const auto* capsule = gameObject().getComponent<CapsuleCollider>())
        _height = capsule->height();
    if (_body) maxSpd = _body->maxSpd;
}

void DefenceDribblePlayerAI::onUpdate() {
    const GameSession* s = GameSession::instance;
    if (!s || handOver()) return;
    if (const GameObject* holder = s->HoldingBallTeamMate().get()) shadow(*holder);
}

// Needs a live session, which onUpdate() checks first. The order of the cases is their priority: a
// pause wins over a result, and a result over the distance to the goal.
bool DefenceDribblePlayerAI::handOver() {
    const GameSession& s = *GameSession::instance;
    // The goal lies toward greater z: with it at z 30 he returns to his main state beyond z 25.
    const float goalZ = _doorTrans ? _doorTrans->position().z : GameConfig::doorPos.z;
    if (!s.shooted)
        setAI<EnemeyPlayerWaitAI>();
    else if (s.isWin())
        setAI<EnemeyPlayerSadAI>();
    else if (s.isLose() || s.holded)
        setAI<EnemeyPlayerHappyAI>();
    else if (transform().position().z > goalZ - kGoalLine)
        setAI<EnemeyPlayerAI>();
    return replaced();
}

void DefenceDribblePlayerAI::shadow(const GameObject& holder) {
    const float t =
        std::clamp(static_cast<float>(engine().clock().deltaTime) * kTurnRate, 0.0f, 1.0f);
    // Blends his facing with the holder's, not with the direction to the holder, so the two end up
    // running side by side. Opposite facings can cancel out at the middle of the blend; the zero
    // that unit() then gives skips the frame.
    const glm::vec3 dir =
        DB::unit(DB::flat(glm::mix(transform().forward(), holder.transform().forward(), t)));
    if (glm::length(dir) <= DB::kTiny) return;
    DB::face(gameObject(), dir);
    if (_move)
        _move->moveUpdate(transform().position() + dir * kAhead, maxSpd, 0.0f,
                          ArriveMoveEnum::IMMDIATELY_STOP, false);
}

}  // namespace brv
