#pragma once
// Small helpers for authoring poses: a few stances to start from, in-betweens, and cycles.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "kick/visual/PoseLibrary.hpp"

namespace brv::posekit {

inline float mix(float a, float b, float t) { return a + (b - a) * t; }

inline ArmPose mix(const ArmPose& a, const ArmPose& b, float t) {
    return {mix(a.raise, b.raise, t), mix(a.spread, b.spread, t), mix(a.elbow, b.elbow, t),
            mix(a.roll, b.roll, t)};
}

inline LegPose mix(const LegPose& a, const LegPose& b, float t) {
    return {mix(a.lift, b.lift, t), mix(a.spread, b.spread, t), mix(a.knee, b.knee, t),
            mix(a.ankle, b.ankle, t)};
}

inline Pose mix(const Pose& a, const Pose& b, float t) {
    Pose p = t < 0.5f ? a : b;
    p.offset = a.offset + (b.offset - a.offset) * t;
    p.lean = mix(a.lean, b.lean, t);
    p.tilt = mix(a.tilt, b.tilt, t);
    p.turn = mix(a.turn, b.turn, t);
    p.bend = mix(a.bend, b.bend, t);
    p.twist = mix(a.twist, b.twist, t);
    p.side = mix(a.side, b.side, t);
    p.nod = mix(a.nod, b.nod, t);
    p.look = mix(a.look, b.look, t);
    p.armL = mix(a.armL, b.armL, t);
    p.armR = mix(a.armR, b.armR, t);
    p.legL = mix(a.legL, b.legL, t);
    p.legR = mix(a.legR, b.legR, t);
    return p;
}

// Sets the ankles so the soles lie level with the ground.
inline Pose flat(Pose p) {
    p.legL.ankle = p.legL.lift - p.legL.knee - p.lean;
    p.legR.ankle = p.legR.lift - p.legR.knee - p.lean;
    return p;
}

// Upright, arms loose at the sides.
inline Pose standing() { return flat(Pose{}); }

// Knees bent, weight forward, arms ready: defenders and keepers waiting.
inline Pose ready(float depth = 1.0f) {
    Pose p;
    p.bend = 14 * depth;
    p.legL = {28 * depth, 9, 50 * depth, 0};
    p.legR = p.legL;
    p.armL = {30 * depth, 28, 45};
    p.armR = p.armL;
    return flat(p);
}

// Arms whose hands rest on the hips, and arms folded across the chest (the left one lower).
inline constexpr ArmPose kHandOnHip{-12, 40, 100, 85};
inline constexpr ArmPose kFoldedLeft{38, 12, 110, 88};
inline constexpr ArmPose kFoldedRight{48, 14, 105, 88};

// Kneeling on both knees, thighs upright.
inline Pose kneeling() {
    Pose p;
    p.legL = {-5, 6, 95, 30};
    p.legR = p.legL;
    return p;
}

// Lying on the back (face up) or on the front.
inline Pose lying(bool onBack) {
    Pose p;
    p.lean = onBack ? -90.0f : 90.0f;
    p.armL = {onBack ? 20.0f : -20.0f, 30, 20};
    p.armR = p.armL;
    p.legL = {0, 6, 8, 0};
    p.legR = {0, 6, 14, 0};
    return p;
}

// n frames across one cycle: the function gets the phase angle, radians.
inline std::vector<Pose> cycle(int n, const std::function<Pose(float)>& at) {
    std::vector<Pose> out;
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) out.push_back(at(2.0f * std::numbers::pi_v<float> * i / n));
    return out;
}

// n frames easing from a to b (a included, b included).
inline std::vector<Pose> ease(const Pose& a, const Pose& b, int n) {
    std::vector<Pose> out;
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        float t = n == 1 ? 1.0f : float(i) / float(n - 1);
        out.push_back(mix(a, b, t * t * (3 - 2 * t)));
    }
    return out;
}

// A stride: thighs swing by swing degrees, knees fold up to fold, arms pump with the
// opposite leg; lean bends the body forward. Used by walking, running and dribbling.
inline Pose stride(float phase, float swing, float fold, float arms, float lean, float bob) {
    Pose p;
    p.bend = lean;
    auto leg = [&](float a) {
        LegPose l;
        l.lift = 10 + swing * std::sin(a);
        l.knee = 12 + fold * std::max(0.0f, std::cos(a));
        l.ankle = 0.5f * (l.lift - l.knee);
        l.spread = 2;
        return l;
    };
    p.legR = leg(phase);
    p.legL = leg(phase + std::numbers::pi_v<float>);
    p.armR = {-arms * std::sin(phase), 10, 30 + arms * 1.3f};
    p.armL = {arms * std::sin(phase), 10, 30 + arms * 1.3f};
    p.offset.y = bob * std::abs(std::sin(2 * phase));
    p.twist = -0.15f * arms * std::sin(phase);
    return p;
}

// A copy of the pose with a few angles changed.
inline Pose with(Pose p, const std::function<void(Pose&)>& change) {
    change(p);
    return p;
}

inline AnimationDef anim(std::string name, float interval, std::vector<Pose> frames) {
    AnimationDef a;
    a.name = std::move(name);
    a.interval = interval;
    a.frames = std::move(frames);
    return a;
}

}  // namespace brv::posekit
