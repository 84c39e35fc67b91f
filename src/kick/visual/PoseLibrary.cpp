/*
 * Collects the authored animations into one list in the order of kNames, solves every pose twice,
 * as authored and mirrored, and serves the results by index. Both stages are built on first use
 * and kept for the program's life: frame calls solved, which reads animations, which calls
 * ordered. The same index therefore fits names, animations and solved frames.
 */
#include "kick/visual/PoseLibrary.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "base/log/Log.hpp"

namespace brv {
namespace {

// "stand" is 0 and "run" is 8; inserting or moving a name shifts the indexes after it, which
// stored replays rely on. The spellings are lookup keys and must match the authored ones exactly.
const std::vector<std::string> kNames = {
    // standing and moving
    "stand", "stand1", "stand2", "stand3", "stand4", "stand_relaxy", "freekick_stand", "alert",
    "run", "slow_run", "walk", "goal", "jump", "land", "getup", "getup2", "laydown", "invisible",
    // ball control and dribbling
    "stopBall_top", "stopBall_middle", "stopBall_tall", "stopBall_low", "dribble", "dribble_run",
    "dribbleJump", "askBall", "avoidBall",
    // shots and clearances
    "shoot_free", "shoot_light", "shoot_heel", "shoot_middle", "shoot_top", "shoot_tall",
    "shoot_low", "shoot_daogua", "turnBackKick", "kickout",
    // challenges
    "taclePlayer", "taclePlayer2", "tacle_player_reset", "tacle_player_reset2", "tacleBall",
    "tacleBallTall", "tacleBallMiddle", "tacleBallResume", "slideTacle", "slideTacle_end",
    "flyTacle", "flyTacleDrop", "suddenRotate", "stagger", "pain", "wall1", "wall2",
    // goalkeeper
    "fly1", "fly2", "fly2_end", "fly3", "fly4", "fly4_end", "fly5", "jumpUp", "jumpBack",
    "jumpBack_end", "saveBack", "save_low", "pick_low", "pick_middle", "pick_high", "pick_top",
    "late", "end", "happy2", "beatPost",
    // reactions
    "happy", "applause", "celebrate", "cele1", "cele1_drop", "kneeSlide", "sad", "selfgoal",
    "nogoal", "disapoint1", "disapoint2", "disapoint3", "disapoint4", "disapoint5", "disapoint6",
    "disappoint1", "disappoint2", "disappoint3", "disappoint4", "disappoint5"};

std::vector<AnimationDef> ordered() {
    std::unordered_map<std::string, AnimationDef> byName;
    // On a repeated name the keeper's version wins, being read last; authored names not in kNames
    // are dropped without a log.
    for (auto* source : {&authoredFieldAnimations, &authoredKeeperAnimations})
        for (auto& a : (*source)()) byName[a.name] = std::move(a);
    std::vector<AnimationDef> out;
    out.reserve(kNames.size());
    for (const auto& name : kNames) {
        auto it = byName.find(name);
        if (it == byName.end() || it->second.frames.empty()) {
            log::error("pose library: no poses for animation {}", name);
            // One default pose keeps later indexes in place and guarantees a frame, which the
            // clamp in frame needs.
            AnimationDef standIn{name, 0.2f, {Pose{}}, {}, false, false};
            out.push_back(standIn);
            continue;
        }
        out.push_back(std::move(it->second));
    }
    return out;
}

SolvedFrame solveFrame(const AnimationDef& a, const Pose& pose) {
    SolvedFrame f{rig::solve(pose), {}};
    for (const auto& p : a.points) {
        // Points are taken from the solved rig, so they already include the pose's shift. For
        // Joint::Count, hands at x -0.2 and 0.4 give 0.1 plus the offset.
        glm::vec3 at = p.joint == Joint::Count
                           ? (f.rig.handCentre(true) + f.rig.handCentre(false)) * 0.5f + p.offset
                           : glm::vec3(f.rig.at(p.joint) * glm::vec4(p.offset, 1.0f));
        f.points.emplace_back(p.name, at);
    }
    return f;
}

// Side 0 holds the poses as authored and side 1 mirrored; within a side the order is animation,
// then frame.
struct Solved {
    std::vector<std::vector<SolvedFrame>> sides[2];
};

const Solved& solved() {
    static const Solved s = [] {
        Solved out;
        for (const auto& a : PoseLibrary::animations()) {
            for (int side = 0; side < 2; ++side) {
                auto& frames = out.sides[side].emplace_back();
                for (const auto& pose : a.frames)
                    frames.push_back(solveFrame(a, side ? rig::mirrored(pose) : pose));
            }
        }
        return out;
    }();
    return s;
}

}  // namespace

const std::vector<std::string>& PoseLibrary::names() { return kNames; }

const std::vector<AnimationDef>& PoseLibrary::animations() {
    static const std::vector<AnimationDef> all = ordered();
    return all;
}

std::optional<int> PoseLibrary::indexOf(std::string_view name) {
    auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<int>(it - kNames.begin());
}

const SolvedFrame& PoseLibrary::frame(int animation, int frameIndex, bool mirror) {
    // An animation index out of range throws std::out_of_range, while the frame number is held in
    // range: of 5 frames, 7 shows the last and -1 the first.
    const auto& frames = solved().sides[mirror ? 1 : 0].at(static_cast<size_t>(animation));
    return frames.at(static_cast<size_t>(std::clamp(frameIndex, 0, int(frames.size()) - 1)));
}

}  // namespace brv
