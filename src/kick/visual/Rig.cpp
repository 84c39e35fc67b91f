/*
 * Turns a pose's joint angles, in degrees, into one matrix per joint in figure space, where right
 * limbs lie at +x, y is up and z forwards. The solve function works from the pelvis outwards,
 * combining parentOf, restOffset and jointRotation, then shifts the whole figure, which for a
 * grounded pose includes bringing its lowest point to the ground. The PosedRig methods read points
 * and tilt back from those matrices, and lowestPoint already uses some of them before the shift.
 */
#include "kick/visual/Rig.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace brv {
namespace {

glm::mat4 rotX(float deg) { return glm::rotate(glm::mat4(1.0f), glm::radians(deg), {1, 0, 0}); }
glm::mat4 rotY(float deg) { return glm::rotate(glm::mat4(1.0f), glm::radians(deg), {0, 1, 0}); }
glm::mat4 rotZ(float deg) { return glm::rotate(glm::mat4(1.0f), glm::radians(deg), {0, 0, 1}); }

// Left limbs hang at -x, so spreading them out turns the other way round z.
glm::mat4 armRotation(const ArmPose& a, bool left) {
    // The rightmost turn acts first: roll about the arm's own length, then raise, then spread. A
    // hanging arm points along -y, so a negative turn about x brings it forwards; raise 90 points
    // it along +z.
    return rotZ(left ? -a.spread : a.spread) * rotX(-a.raise) * rotY(left ? a.roll : -a.roll);
}

glm::mat4 legRotation(const LegPose& l, bool left) {
    return rotZ(left ? -l.spread : l.spread) * rotX(-l.lift);
}

glm::mat4 jointRotation(const Pose& p, Joint j) {
    switch (j) {
        case Joint::Pelvis:
            return rotY(p.turn) * rotX(p.lean) * rotZ(-p.tilt);
        case Joint::Spine:
            return rotY(p.twist) * rotX(p.bend) * rotZ(-p.side);
        case Joint::Head:
            return rotY(p.look) * rotX(p.nod);
        case Joint::ShoulderL:
            return armRotation(p.armL, true);
        case Joint::ShoulderR:
            return armRotation(p.armR, false);
        case Joint::ElbowL:
            return rotX(-p.armL.elbow);
        case Joint::ElbowR:
            return rotX(-p.armR.elbow);
        case Joint::HipL:
            return legRotation(p.legL, true);
        case Joint::HipR:
            return legRotation(p.legR, false);
        case Joint::KneeL:
            // A positive turn folds the shin backwards: on an upright body, lift 30 and knee 50
            // leave it 20 degrees behind vertical.
            return rotX(p.legL.knee);
        case Joint::KneeR:
            return rotX(p.legR.knee);
        case Joint::FootL:
            return rotX(p.legL.ankle);
        case Joint::FootR:
            return rotX(p.legR.ankle);
        default:
            return glm::mat4(1.0f);
    }
}

glm::vec3 local(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

// The lowest point of the body: soles, knees, hands, head and hips all count, so a figure
// lying or kneeling rests on whatever touches the ground.
float lowestPoint(const PosedRig& r) {
    float low = 1e9f;
    auto take = [&](glm::vec3 p, float radius) { low = std::min(low, p.y - radius); };
    for (Joint f : {Joint::FootL, Joint::FootR}) {
        // Two points of the sole, behind and in front of the ankle, let a pointed foot rest on its
        // toe and a raised one on its heel.
        take(local(r.at(f), {0, -rig::kAnkleHeight, -0.05f}), 0.0f);
        take(local(r.at(f), {0, -rig::kAnkleHeight, 0.17f}), 0.0f);
    }
    for (Joint k : {Joint::KneeL, Joint::KneeR}) take(r.position(k), 0.06f);
    take(r.handCentre(true), 0.04f);
    take(r.handCentre(false), 0.04f);
    take(r.headCentre(), rig::kHeadRadius);
    take(r.position(Joint::Pelvis), 0.12f);
    take(r.position(Joint::Chest), 0.12f);
    return low;
}

}  // namespace

glm::vec3 PosedRig::headCentre() const { return local(at(Joint::Head), {0, 0.11f, 0.01f}); }
glm::vec3 PosedRig::handCentre(bool left) const {
    return local(at(left ? Joint::HandL : Joint::HandR), {0, -0.05f, 0});
}
glm::vec3 PosedRig::footCentre(bool left) const {
    return local(at(left ? Joint::FootL : Joint::FootR), {0, -0.04f, 0.06f});
}
float PosedRig::tiltDegrees() const {
    // Column 1 is the pelvis's up axis: 0 degrees upright, 90 lying, 180 upside down, whatever the
    // turn. Rounding can push its y just past 1, where acos would give NaN, hence the clamp.
    glm::vec3 up = glm::normalize(glm::vec3(at(Joint::Pelvis)[1]));
    return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
}

namespace rig {

Joint parentOf(Joint j) {
    switch (j) {
        case Joint::Spine:
        case Joint::HipL:
        case Joint::HipR:
            return Joint::Pelvis;
        case Joint::Chest:
            return Joint::Spine;
        case Joint::Neck:
        case Joint::ShoulderL:
        case Joint::ShoulderR:
            return Joint::Chest;
        case Joint::Head:
            return Joint::Neck;
        case Joint::ElbowL:
            return Joint::ShoulderL;
        case Joint::ElbowR:
            return Joint::ShoulderR;
        case Joint::HandL:
            return Joint::ElbowL;
        case Joint::HandR:
            return Joint::ElbowR;
        case Joint::KneeL:
            return Joint::HipL;
        case Joint::KneeR:
            return Joint::HipR;
        case Joint::FootL:
            return Joint::KneeL;
        case Joint::FootR:
            return Joint::KneeR;
        default:
            // Count means no parent. The pelvis lands here, and so would a new joint left out of
            // the cases, cutting it loose from the body.
            return Joint::Count;
    }
}

// Offsets are in the parent's frame, the pelvis's from the ground; with no angles they add up, so
// the shoulders sit 0.1 + 0.22 + 0.17 = 0.49 above the pelvis.
glm::vec3 restOffset(Joint j) {
    switch (j) {
        case Joint::Pelvis:
            return {0, kPelvisHeight, 0};
        case Joint::Spine:
            return {0, 0.1f, 0};
        case Joint::Chest:
        case Joint::Neck:
            return {0, 0.22f, 0};
        case Joint::Head:
            return {0, 0.08f, 0};
        case Joint::ShoulderL:
            return {-0.2f, 0.17f, 0};
        case Joint::ShoulderR:
            return {0.2f, 0.17f, 0};
        case Joint::ElbowL:
        case Joint::ElbowR:
            return {0, -kUpperArm, 0};
        case Joint::HandL:
        case Joint::HandR:
            return {0, -kForearm, 0};
        case Joint::HipL:
            return {-0.095f, -0.05f, 0};
        case Joint::HipR:
            return {0.095f, -0.05f, 0};
        case Joint::KneeL:
        case Joint::KneeR:
            return {0, -kThigh, 0};
        case Joint::FootL:
        case Joint::FootR:
            return {0, -kShin, 0};
        default:
            return {0, 0, 0};
    }
}

PosedRig solve(const Pose& pose) {
    PosedRig r;
    // Joints are listed parents first, so one pass places them all.
    for (int i = 0; i < kJointCount; ++i) {
        auto j = static_cast<Joint>(i);
        // The rotation acts before the offset, so a joint turns about itself; the other order
        // would swing it round its parent.
        glm::mat4 place = glm::translate(glm::mat4(1.0f), restOffset(j)) * jointRotation(pose, j);
        Joint parent = parentOf(j);
        r.joints[i] = parent == Joint::Count ? place : r.at(parent) * place;
    }
    glm::vec3 shift = pose.offset;
    // Measured before the joints move, so offset y counts as height above the ground: with the
    // lowest point at -0.03 and an offset of 0.2, the shift is 0.23.
    if (pose.grounded) shift.y -= lowestPoint(r);
    glm::mat4 move = glm::translate(glm::mat4(1.0f), shift);
    for (auto& m : r.joints) m = move * m;
    return r;
}

// Reflects the pose across the x = 0 plane. Turns about y and z change sign, while those about x
// (lean, bend, nod) stay. Limb angles need only swap sides, since armRotation and legRotation
// already reverse spread and roll for the left.
Pose mirrored(const Pose& p) {
    Pose m = p;
    m.offset.x = -p.offset.x;
    m.tilt = -p.tilt;
    m.turn = -p.turn;
    m.twist = -p.twist;
    m.side = -p.side;
    m.look = -p.look;
    std::swap(m.armL, m.armR);
    std::swap(m.legL, m.legR);
    return m;
}

}  // namespace rig
}  // namespace brv
