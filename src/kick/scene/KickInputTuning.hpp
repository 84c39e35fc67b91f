#pragma once
// The kick input's open values: how far a drag reaches full power, where a release counts as
// leaving the screen, how the power line is drawn, and the contact overlay's frame, in which
// the enlarged ball moves at 4.5 to 7.7 units a second under a gravity of 10. Tuned by playing
// in a portrait window; docs/architecture.md explains the choices.

#include <glm/vec4.hpp>

namespace brv::KickInputTuning {

// ---- the drag (ground metres unless stated)
// A drag of this length gives full power; half again as long switches on super power.
inline constexpr float kMaxDragDis = 7.0f;
// A release no farther than this from the press is no drag at all and is cancelled.
inline constexpr float kMinDragDis = 0.3f;
// Layout points from any screen edge inside which a release cancels the drag.
inline constexpr float kEdgeMargin = 50.0f;
// Frames after the scene's start before a press is taken, so a tap that opened the scene does
// not start a drag.
inline constexpr int kStartFrames = 12;

// ---- the power line, the arrow head and the aiming line
inline constexpr float kLineWidth = 0.35f;  // metres: reads on a 9:16 screen at size 16
inline constexpr float kLineLift = 0.2f;    // above the ball's centre
inline constexpr float kArrowLength = 1.0f;
inline constexpr float kArrowWidth = 1.1f;
// No power: the game's quiet blue-white; full power: the main-action green of the screens.
inline constexpr glm::vec4 kPower1Color{0.62f, 0.71f, 0.82f, 0.9f};
inline constexpr glm::vec4 kPower3Color{0.18f, 0.84f, 0.45f, 0.95f};
inline constexpr float kShakeStep = 0.03f;  // red-white pulse of a super-power drag, a frame
inline constexpr float kDashLineWidth = 0.28f;

// ---- the contact overlay: an orthographic frame laid over the whole screen
// Half the frame's height in local units. On a 9:16 screen the frame is 6.75 units wide, so
// the slowest enlarged ball (4.5 a second) crosses it in about 1.9 s and the fastest header
// (7.7) in about 1.1 s: a thumb can still meet it.
inline constexpr float kOverlayCamSize = 6.0f;
// The ball picture's full height in local units at scale 1 (0.98 on the ground, 0.7 for a
// header): about a quarter of the screen's width, a target as big as a thumb's sweep.
inline constexpr float kBigBallSpriteSize = 1.8f;
inline constexpr float kBigBallGravity = 10.0f;  // local units per second squared
inline constexpr float kGroundScale = 0.98f;
inline constexpr float kHeadScale = 0.7f;
inline constexpr float kStillSeconds = 0.3f;  // the enlarged ball rests before it moves
inline constexpr int kPanelStartFrames = 5;   // the overlay ignores the release of the drag
inline constexpr float kHideDelay = 0.3f;     // after the tap: the overlay goes
inline constexpr float kShootDelay = 0.45f;   // after the tap: the shot
inline constexpr float kDestroyDelay = 0.2f;  // after hiding: the overlay is removed

}  // namespace brv::KickInputTuning
