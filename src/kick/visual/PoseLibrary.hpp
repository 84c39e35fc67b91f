#pragma once
// Every animation a figure can play, in the fixed order that replays store as an index, each
// a series of poses on the shared rig with its frame time. Solved poses (both sides) are kept,
// so building a figure costs no trigonometry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kick/visual/Rig.hpp"

namespace brv {

// A point carried by the frames of an animation, such as where a keeper holds a caught ball.
struct NamedPoint {
    std::string name;
    Joint joint = Joint::Pelvis;  // Joint::Count: half-way between the two hands
    glm::vec3 offset{0.0f};       // in the joint's frame (or figure space between the hands)
};

struct AnimationDef {
    std::string name;
    float interval = 0.2f;  // seconds each frame shows
    std::vector<Pose> frames;
    std::vector<NamedPoint> points;
    // The last frame carries a child "body" whose facing the figure takes when it ends.
    bool endFacing = false;
    // Draws nothing: the figure is out of the picture.
    bool hidden = false;
};

// A frame ready to draw: the solved rig and where its named points are, in figure space.
struct SolvedFrame {
    PosedRig rig;
    std::vector<std::pair<std::string, glm::vec3>> points;
};

class PoseLibrary {
public:
    // The animation names in their fixed order.
    static const std::vector<std::string>& names();
    static const std::vector<AnimationDef>& animations();
    // Index of the animation, or none for an unknown name.
    static std::optional<int> indexOf(std::string_view name);
    // Frame f of animation a, as authored or mirrored (left and right swapped).
    static const SolvedFrame& frame(int animation, int frameIndex, bool mirror = false);
};

// The authored animations, by name, in any order; the library orders them.
std::vector<AnimationDef> authoredFieldAnimations();
std::vector<AnimationDef> authoredKeeperAnimations();

}  // namespace brv
