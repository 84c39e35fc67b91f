#pragma once
// The user's shot: one impulse and one spin given to the ball. shoot turns the committed drag
// (horizontal direction, power 0..1, 1.25 with super power) and the tapped contact point
// (each axis -1..1, right and up positive) into a stored force and spin; realShoot is the one
// place where a shot leaves the foot, either at once or when the kicker's state says so.
//
// Force: P = 0.3 + 0.7 * power; a tap below the centre lifts the ball (up to about 2 at the
// very bottom), a tap at or above it drives it slightly down; the force is
// (dir + lift) * P * maxForce, or 0.53 * (dir + lift) with 0.8 of the vertical part under super
// power. Spin: about x, 5 (tap at the bottom) to 8; about the vertical, -0.25 * maxTorque times
// the eased side of the tap, so a tap right of the centre curls the ball toward -x.
//
// Hooks: offsideCheck runs as the ball leaves the foot (the referee connects), launched after a
// real launch (trail and effect).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "kick/shot/SHOOT_TYPE.hpp"

namespace brv {

class Shoot : public Component {
public:
    static constexpr float kSuperForce = 0.53f;
    static constexpr float kSuperLift = 0.8f;  // share of the vertical force under super power
    static constexpr float kMinLaunchHeight = 0.33f;
    static constexpr float kMaxSpin = 18.0f;  // radians per second

    float maxForce = 0.335f;  // impulse per unit of direction at full power
    float maxTorque = 36.0f;  // scale of the side spin

    Signal<> offsideCheck;
    Signal<> launched;

    // Stores the kick and launches it, or hands it to the last toucher's kicker state.
    void shoot(glm::vec3 shootDir, float powerPercent, glm::vec2 touchPoint);
    // Launches the stored kick; nothing once the attempt is lost. A missed ball (dontCatchBall)
    // only keeps its incoming velocity.
    void realShoot(SHOOT_TYPE type);

    glm::vec3 force() const { return _force; }
    glm::vec3 touchPoint() const { return _touchPoint; }
    // The spin realShoot gives for the stored contact point (radians per second).
    glm::vec3 spin() const;
    // Share of the stored force a kind of kick carries.
    static float typeShare(SHOOT_TYPE type);

private:
    glm::vec3 _force{0.0f};
    glm::vec3 _touchPoint{0.0f};

    void launch(SHOOT_TYPE type);
};

}  // namespace brv
