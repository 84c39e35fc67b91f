#pragma once
// The kick scene's physical values: the layers, the ball's body and the surfaces it meets.
// The flight rules (gravity by hand, curl, dip, rolling) are fixed by the ball itself; what is
// here is what those rules leave open, tuned so that a full-power shot from 25 m leaves the foot
// at 27 to 32 m/s and reaches the goal in about a second, and so that the landing prediction
// (a constant bounce of 0.75 and a horizontal deceleration of 0.02) matches the real flight.
// docs/architecture.md explains the choices.

#include "kick/stadium/BallBuilder.hpp"

namespace brv::KickPhysics {

// ---- layers (the physics world's layer numbers and names)
inline constexpr int kGroundLayer = 8;
inline constexpr int kBallLayer = 9;
inline constexpr int kBoundaryLayer = 10;
inline constexpr int kDoorDangerLayer = 11;  // volumes in front of the goal, for ray casts
inline constexpr int kGoalZoneLayer = 12;    // the goal mouth, for ray casts
inline constexpr int kFriendLayer = 13;
inline constexpr int kEnemeyLayer = 14;
inline constexpr int kOnlyCollideGroundLayer = 15;

// ---- the ball
inline constexpr float kBallRadius = BallBuilder::kRadius;  // collider as drawn
// Kilograms. The shot is an impulse of 0.335 N s at full power (0.53 with super power), times
// the power skill's 0.87..1; this mass turns it into 27.8..31.9 m/s, and super power into
// 44..50 m/s.
inline constexpr float kBallMass = 0.0105f;
// The flight brakes nothing by itself: air drag would make the ball fall short of the
// prediction, whose deceleration of 0.02 m/s^2 is next to nothing.
inline constexpr float kBallDrag = 0.0f;
// Per second: the side spin, and with it the curl, fades by about a third over a 1 s flight.
inline constexpr float kBallAngularDrag = 0.4f;
inline constexpr float kBallMaxSpin = 18.0f;  // radians per second, as the shot sets it
inline constexpr float kBallBounce = 0.75f;   // the share the prediction keeps on a bounce
inline constexpr float kBallFriction = 0.5f;

// ---- surfaces (bounce is averaged with the ball's, friction too)
inline constexpr float kGroundBounce = 0.75f;  // with the ball's: 0.75, as predicted
inline constexpr float kGroundFriction = 0.6f;
inline constexpr float kFrameBounce = 0.65f;  // posts and bar: a hard, lively ring of metal
inline constexpr float kFrameFriction = 0.2f;
inline constexpr float kNetBounce = 0.0f;    // the net swallows the ball; its contact damps more
inline constexpr float kNetFriction = 0.1f;  // cords give: a spinning ball slides down
inline constexpr float kBodyBounce = 0.3f;   // figures and dummies
inline constexpr float kBodyFriction = 0.5f;

// ---- the figures' bodies, as the goal and tunnelling checks assume them
inline constexpr float kKeeperRadius = 0.35f;  // metres; a capsule standing on the ground
inline constexpr float kKeeperHeight = 1.9f;
// A field player's capsule and a wall dummy's: their widths space a wall (1.6 player widths,
// 1.05 dummy widths between centres), so a wall of four covers about 3.8 m of the goal.
inline constexpr float kPlayerRadius = 0.3f;
inline constexpr float kDummyRadius = 0.3f;

}  // namespace brv::KickPhysics
