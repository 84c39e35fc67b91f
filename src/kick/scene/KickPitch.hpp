#pragma once
// The kick scene's fixed measures, shared by the scene builders, the cameras, the layouts and
// the referee. World frame: y up with the ground at 0; z grows toward the goal, whose line lies
// at z = 50.5 with its centre at x = 0; looking along +z, +x is to the right; a positive angle
// about the vertical turns +z toward +x. Metres and degrees.
//
// The camera poses are the starting values for a portrait screen (9:16): every kick camera is
// orthographic, its view width is size * aspect * 2, and all level positions are ratios of the
// ground it shows, so these numbers decide how far out a level's ratio z lies. They are meant
// to be tuned by playing; the layout tests check that generated levels stay on the pitch with
// them.

#include <glm/vec3.hpp>

#include "data/config/GameConfig.hpp"

namespace brv::KickPitch {

// ---- the pitch
inline constexpr glm::vec3 kDoorPos = GameConfig::doorPos;  // centre of the goal line
inline constexpr float kGoalLineZ = kDoorPos.z;
inline constexpr float kTouchLineX = 34.0f;    // touch lines at door.x -+ this
inline constexpr float kLength = 105.0f;       // the far goal line at door.z - this
inline constexpr float kPenaltySpot = 11.0f;   // in front of the goal line
inline constexpr float kPostX = 3.9f;          // centre of each post: the half-width logic uses
inline constexpr float kBarHeight = 2.95f;     // centre of the crossbar
inline constexpr float kPostRadius = 0.07f;    // posts and bar
inline constexpr float kNetDepth = 2.0f;       // behind the goal line
inline constexpr float kWallDistance = 9.15f;  // a free-kick wall from the ball
inline constexpr float kCornerInset = 0.5f;    // a corner ball inside touch and goal line

// ---- the five kick cameras
inline constexpr float kPortraitAspect = 9.0f / 16.0f;  // width over height

// One camera at rest: where its view centre meets the ground, its heading about the vertical,
// its downward tilt, its orthographic size (half the view height) and its distance back from
// the ground centre along the view. An orthographic view does not change with the distance;
// it only has to keep the camera clear of the stands.
struct CamPose {
    glm::vec3 groundCentre;
    float yaw;    // degrees; 0 looks along +z
    float pitch;  // degrees below the horizon
    float size;
    float distance;
};

// Behind the ball, looking at the goal: the view's top edge meets the ground 12 m behind the
// goal line (the depth offset of forward levels), so ratio z 0..1 spans the 52 m in front of
// the goal and the view is 18 m wide. A low tilt keeps figures tall enough to read (about a
// twentieth of the screen's height) while the goal and a shot from 30 m share the picture.
inline constexpr CamPose kForwardCam{{0.0f, 0.0f, 30.5f}, 0.0f, 30.0f, 16.0f, 80.0f};
// From beyond the left touch line looking along +x (the goal on the left of the picture), and
// from beyond the right one looking along -x. The ground they show runs 68 m across the pitch,
// from outside the touch line on the ball's side to well past the goal; the camera's z is set
// at start-up so that the view's goal-side edge lies 3 m behind the goal line.
inline constexpr CamPose kLeftCornerCam{{-8.0f, 0.0f, 38.875f}, 90.0f, 50.0f, 26.0f, 80.0f};
inline constexpr CamPose kRightCornerCam{{8.0f, 0.0f, 38.875f}, -90.0f, 50.0f, 26.0f, 80.0f};
// Turned 20 degrees off the goal's axis, from the left (heading +20) and from the right (-20);
// the view's top edge meets the ground 8 m beyond the goal along the heading. They stand far
// back, at z = -100, which is where pass and dribble levels move them from (see below).
inline constexpr float kSideCamTurn = 20.0f;
inline constexpr CamPose kLeftSideCam{{-7.997f, 0.0f, 28.53f}, 20.0f, 35.0f, 18.0f, 167.0f};
inline constexpr CamPose kRightSideCam{{7.997f, 0.0f, 28.53f}, -20.0f, 35.0f, 18.0f, 167.0f};
inline constexpr float kDribbleCamSize = 17.0f;  // dribble levels look closer
// Pass and dribble levels take the goal's row at the view's top edge and move the camera back
// along z into open play: the forward camera by 18 to 48 m, a side camera from its resting z
// to -110 .. -150.
inline constexpr float kPassForwardBackNear = 18.0f;
inline constexpr float kPassForwardBackFar = 48.0f;
inline constexpr float kSideCamRestLocalZ = -100.0f;
inline constexpr float kPassSideLocalZNear = -110.0f;
inline constexpr float kPassSideLocalZFar = -150.0f;

}  // namespace brv::KickPitch
