#pragma once
// What the defender's states do to his body, written once: the horizontal geometry they all
// measure with, turning him about the vertical, the pause freeze of a challenge in the air,
// and the switches (capsule, gravity, shadow, mirrored pose) a challenge flips and restores.

#include <glm/vec3.hpp>
#include <string_view>

#include "base/math/VectorMath.hpp"
#include "kick/ai/keeper/KeeperBody.hpp"

namespace brv {

class APlayer;
class GameObject;
class GameSession;
class Rigidbody;
class SimpleAni;

class DefenderBody {
public:
    static constexpr float kTiny = 1e-5f;  // shorter vectors have no direction

    static glm::vec3 flat(glm::vec3 v) { return math::flat(v); }
    static float flatDistance(glm::vec3 a, glm::vec3 b);
    // The unit vector of v, or zero when v is (nearly) zero.
    static glm::vec3 unit(glm::vec3 v);
    // Unsigned degrees between a and b; 0 when either is (nearly) zero.
    static float angle(glm::vec3 a, glm::vec3 b);
    static float now(const GameObject& figure);
    static GameSession* session();
    static bool shooted();

    // Turns the figure to look along the horizontal part of dir at once; no turn without one.
    static void face(GameObject& figure, glm::vec3 dir);
    static void faceBall(GameObject& figure, const GameObject* ball);
    static void setGravity(GameObject& figure, bool on);
    static void stopBody(GameObject& figure);
};

// A challenge in the air that holds still while the kick is paused: the body kinematic and at
// rest, its animation held (the body's own choice of animation too); given back its motion and
// its animation on the first frame of play, and always before the state hands over, so that no
// successor inherits a frozen body.
class DefenderFreeze {
public:
    // Call once a frame; answers whether the kick is in play.
    bool follow(GameObject& figure, SimpleAni* ani, bool shooted);
    // Gives the body back its motion and the animation its run now.
    void release(GameObject& figure, SimpleAni* ani);
    bool frozen() const { return frozen_; }

private:
    bool frozen_ = false;
    bool disableAni_ = false;  // the body's own setting before the freeze
    glm::vec3 vel_{0.0f};
};

}  // namespace brv
