#pragma once
// What the behaviour states of the user's side share: the running attempt, the level, ground
// measures (a horizontal distance ignores height) and the hand-over to the side's main state.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "base/math/VectorMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

class BasePlayer;
class FriendPlayerAI;
class PlayerMove;
class SimpleAni;

namespace friendplay {

using math::flat;
inline float flatDis(glm::vec3 a, glm::vec3 b) { return glm::length(flat(a - b)); }

// Degrees between two vectors; 0 when either is (nearly) zero.
inline float angleDeg(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

inline bool isPassLevel() {
    const LevelData* level = ACam::levelData();
    return level && level->isPass();
}

// Scales the horizontal velocity of the figure's body by f.
inline void dampFlat(GameObject& figure, float f) {
    if (auto* rig = figure.getComponent<Rigidbody>()) {
        const glm::vec3 v = rig->velocity();
        rig->setVelocity({v.x * f, v.y, v.z * f});
    }
}

// The session's shot is in play; false without a session.
inline bool shooted() { return GameSession::instance && GameSession::instance->shooted; }

// The ball's height t seconds from now under the given gravity, not below the ground.
inline float ballHeightAfter(const Rigidbody& ball, float gravity, float t) {
    return std::max(0.0f, ball.position().y + ball.velocity().y * t - gravity * 0.5f * t * t);
}

// A high ball that a figure can meet with his head by jumping: t seconds until it reaches him,
// and its height yb then.
struct HeaderChance {
    float t = 0.0f;
    float yb = 0.0f;
};
// The chance for a figure whose feet are at `feet` and whose head is `tall` above them: the
// ball is above his head (more than minAbove metres, unless it rises), within 4 m, comes at
// him within 15 degrees, and will arrive in 0.05..0.8 s at 0.15..1.5 m above his head.
std::optional<HeaderChance> headerChance(glm::vec3 feet, float tall, const Rigidbody& ball,
                                         float gravity, float minAbove);
// The take-off speed that meets the chance: a little early, at 0.8 t, so the head meets the ball
// on the way up; at most maxUp, then at least 1.5 m/s.
float headerJumpSpeed(const HeaderChance& c, float tall, float maxUp);

// Holds the figure's body still while the kick is paused (the shot no longer in play) and gives
// it back the velocity it had once play resumes. True while paused.
bool freezeWhilePaused(Rigidbody& rig, bool& paused, glm::vec3& lastVel);
// Ends such a freeze at once, for a state that hands over while the kick is paused: the next
// state would otherwise inherit a body that nothing ever makes dynamic again.
void thaw(Rigidbody& rig, bool& paused, glm::vec3 lastVel);

// Gives the body back its own run and stand animations, with its ball triggers on and the
// animation running: how the side's states that play the ball start. Either may be missing.
void wakeBody(BasePlayer* player, SimpleAni* ani);

// The last step of the side's chains: standing still (squared speed below 0.1 m2/s2), the
// figure turns toward the ball by at most maxDegrees a call. It always acts.
bool faceBallWhenStill(PlayerMove* move, const Rigidbody& rig, glm::vec3 ball, float maxDegrees);

// The main state of a figure of the user's side: the pass receiver on a pass level, else the
// teammate's main state, which is answered (null on a pass level).
FriendPlayerAI* toMainState(BaseAI& state);

}  // namespace friendplay
}  // namespace brv
