#pragma once
// The one skeleton every figure shares, about 1.8 m tall, and the joint angles that pose it.
// Figure space: origin between the feet on the ground, +y up, facing +z, +x to the figure's
// right. A pose is authored as angles in degrees; solving it gives each joint's placement.

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace brv {

enum class Joint {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderL,
    ElbowL,
    HandL,
    ShoulderR,
    ElbowR,
    HandR,
    HipL,
    KneeL,
    FootL,
    HipR,
    KneeR,
    FootR,
    Count
};
constexpr int kJointCount = static_cast<int>(Joint::Count);

// One arm: raise swings it forward from hanging (180 points it straight up), spread takes it
// out to the side, elbow bends the forearm forward, and roll turns the upper arm about its
// length so that the bent forearm swings in toward the body (hands on hips, folded arms).
struct ArmPose {
    float raise = 0.0f;
    float spread = 8.0f;
    float elbow = 12.0f;
    float roll = 0.0f;
};

// One leg: lift swings the thigh forward (negative: back), spread out to the side, knee bends
// the shin back, ankle points the toes down.
struct LegPose {
    float lift = 0.0f;
    float spread = 3.0f;
    float knee = 4.0f;
    float ankle = 0.0f;
};

struct Pose {
    glm::vec3 offset{0.0f};  // pelvis moved from its standing place, metres
    float lean = 0.0f;       // whole body pitched forward about the pelvis
    float tilt = 0.0f;       // whole body rolled toward the figure's right (+x)
    float turn = 0.0f;       // whole body turned toward +x
    float bend = 0.0f;       // upper body bent forward at the waist
    float twist = 0.0f;      // upper body turned toward +x
    float side = 0.0f;       // upper body bent toward +x
    float nod = 0.0f;        // head tipped down
    float look = 0.0f;       // head turned toward +x
    ArmPose armL, armR;
    LegPose legL, legR;
    // Grounded poses are lifted or lowered so their lowest point touches the ground, then
    // raised by offset.y; airborne ones keep the pelvis at its standing height plus offset.y.
    bool grounded = true;
};

// A solved pose: where each joint is, and its axes, in figure space.
struct PosedRig {
    std::array<glm::mat4, kJointCount> joints{};
    const glm::mat4& at(Joint j) const { return joints[static_cast<size_t>(j)]; }
    glm::vec3 position(Joint j) const { return glm::vec3(at(j)[3]); }
    // Centres of the parts that meet the ball: head, hands (palms) and feet (boot middles).
    glm::vec3 headCentre() const;
    glm::vec3 handCentre(bool left) const;
    glm::vec3 footCentre(bool left) const;
    // Angle between the body's up axis and the world's, degrees.
    float tiltDegrees() const;
};

namespace rig {

// Standing heights and lengths, metres.
constexpr float kPelvisHeight = 0.98f;
constexpr float kThigh = 0.45f;
constexpr float kShin = 0.43f;
constexpr float kUpperArm = 0.29f;
constexpr float kForearm = 0.25f;
constexpr float kAnkleHeight = 0.08f;
constexpr float kHeadRadius = 0.12f;
constexpr float kHandRadius = 0.06f;
constexpr float kFootRadius = 0.07f;

Joint parentOf(Joint joint);
// Where a joint sits in its parent's frame at rest.
glm::vec3 restOffset(Joint joint);
PosedRig solve(const Pose& pose);
// The same pose for the other side: left and right swapped, sideways angles negated.
Pose mirrored(const Pose& pose);

}  // namespace rig
}  // namespace brv
