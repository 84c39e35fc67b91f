#pragma once
// What the behaviour states of the user's side share: the running attempt, the level, ground
// measures (a horizontal distance ignores height) and the hand-over to the side's main state.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "base/math/VectorMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kick/ai/BaseAI.hpp"
#include "kick/camera/ACam.hpp"
#include "kick/level/LevelData.hpp"
#include "kick/session/GameSession.hpp"

namespace brv {

class FriendPlayerAI;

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

// The main state of a figure of the user's side: the pass receiver on a pass level, else the
// teammate's main state, which is answered (null on a pass level).
FriendPlayerAI* toMainState(BaseAI& state);

}  // namespace friendplay
}  // namespace brv
