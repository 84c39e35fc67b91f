#pragma once
// What the ball meets on the pitch, built on the stadium's measures (kick/scene/KickPitch.hpp):
// the ground, the goal and the volumes that decide an attempt.
//
//   ground    "ground" layer: a box whose top face is the pitch (y = 0)
//   door      the goal, at the centre of its line: posts and crossbar (capsules tagged "door"),
//             the net (a triangle mesh of back, roof and sides, tagged "net"), a dead floor
//             under it (on "ground", no bounce) that keeps a dropped ball in, the goal
//             trigger (tagged "goal") that counts once the whole ball is over the line,
//             markers "leftPost" and "rightPost" (tagged so), and two ray-cast volumes: the
//             "doorDangerTrigger" layer in front of the goal and "goalZone" at its mouth
//   boundary  triggers tagged "boundary" on that layer all round the field of play: beyond
//             the touch lines, behind the goal line wide of and above the goal, behind the
//             net and beyond the far line
//
// installLayers names the layers in the physics world and keeps the ball out of the two
// ray-cast volumes' notices.

namespace brv {

class GameObject;
class PhysicsWorld;

class PitchColliders {
public:
    // A ball is over a line when all of it is: the volumes that count a ball over the goal line
    // or out of play begin a ball's width beyond their line (metres), so that the ball touches
    // them only once its centre is a radius past it.
    static constexpr float kOverLine = 0.44f;

    static void installLayers(PhysicsWorld& world);
    // Ground, goal and boundary under one root "pitchColliders".
    static GameObject* build(GameObject* parent = nullptr);
    static GameObject* buildGround(GameObject* parent);
    static GameObject* buildGoal(GameObject* parent);
    static GameObject* buildBoundary(GameObject* parent);
};

}  // namespace brv
