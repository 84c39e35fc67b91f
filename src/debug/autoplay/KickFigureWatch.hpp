#pragma once
// Watches every figure of the kick scene frame by frame for the automatic kick player: the
// behaviour state each one is in (by class name), how long it has stayed in a passing state,
// whether its feet have stayed in the ground and whether any position has stopped being a
// number. The first fault of an attempt is kept as text; the names of every state entered
// collect over all the attempts a watch sees.
//
// Passing states are the ones that play one movement and hand back: the defenders' challenges,
// clearances and flinches, a wall player's jump, the keeper's leaps and his late reaction, the
// stagger. Each has a budget of
// play time (time counts while the shot is in play, as the states' own delays do); a figure
// still in one past its budget is stuck. Waiting, chasing and the reactions after the end
// stay as long as play asks, so they have none.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace brv {

class Engine;

class KickFigureWatch {
public:
    // A figure's feet this far below the ground (metres) for longer than this (game seconds)
    // have sunk into it.
    static constexpr float kSunkDepth = 0.05f;
    static constexpr float kSunkFor = 0.1f;
    // The longest play time a passing state may last, seconds; the longest movement (a slide
    // slowed by the ground, a flinch of 2 s and his return) is well inside it.
    static constexpr float kPassingBudget = 5.0f;

    // The passing states by class name.
    static const std::set<std::string>& passingStates();
    // The class name of a figure's current behaviour state, or "" without one.
    static std::string stateOf(const GameObject& figure);

    // A new attempt: forgets the figures and the fault of the last one.
    void begin();
    // After each frame.
    void observe(Engine& engine);

    const std::optional<std::string>& fault() const { return fault_; }
    bool finite() const { return finite_; }
    // Every state class a figure was in, over every attempt seen.
    const std::set<std::string>& entered() const { return entered_; }

private:
    struct Track {
        Handle<GameObject> figure;
        std::string state;
        float playTime = 0.0f;  // in the current state
        float sunkTime = 0.0f;  // with the feet below the ground
    };
    void refreshFigures(Engine& engine);
    void check(Track& t, float step, float playStep);
    void fail(std::string what);

    std::vector<Track> tracks_;
    int frame_ = 0;
    std::optional<std::string> fault_;
    bool finite_ = true;
    std::set<std::string> entered_;
};

}  // namespace brv
