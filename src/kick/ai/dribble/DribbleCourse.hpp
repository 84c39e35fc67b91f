#pragma once
// The lay-out of a dribbling run, drawn from the challenge's one random sequence: which nodes
// carry a defender, the nodes themselves across the active camera's view, and the side of its
// node a defender comes in from. The draws are made in the order the run makes them, so the
// same seed lays out the same run.

#include <glm/vec3.hpp>
#include <vector>

#include "base/random/Randomor.hpp"

namespace brv {

class ACam;

class DribbleCourse {
public:
    static constexpr float kTopShare = 0.2f;    // of the view's depth kept free below the top
    static constexpr float kStepTurn = 20.0f;   // degrees either way on a plain step
    static constexpr float kBurstTurn = 36.0f;  // degrees either way after a defender
    static constexpr float kMinBurstTurn = 40.0f / 3.0f;
    static constexpr float kEdgeTurn = 20.0f;           // degrees away from a side coming near
    static constexpr float kEdgeShare = 1.0f / 3.0f;    // of the view's width: too near a side
    static constexpr float kKeepInShare = 1.0f / 6.0f;  // of the width: never nearer a side

    // Node numbers 2 .. n - 1 that carry a defender, ascending: the first defender always takes
    // n - 1, the others random ones of those left. Fewer when the candidates run out.
    static std::vector<int> defenderNodes(Randomor& random, int n, int defenders);

    // Node 0 is start; up to n nodes follow, each maxDis / 3 .. maxDis / 2.5 on from the last
    // (0.6 .. 1.2 maxDis after a defender's node), turned from the last step's way and kept off
    // the view's sides. The path ends early before a node that would lie within the top fifth
    // of the view; its draws are made all the same.
    static std::vector<glm::vec3> path(Randomor& random, const ACam& cam, glm::vec3 start, int n,
                                       const std::vector<int>& defenderNodes, float maxDis);

    // The unit ground direction from node k (0 < k < last) toward the side of the arriving step
    // that lies away from the next turn.
    static glm::vec3 defenderSide(const std::vector<glm::vec3>& path, int k);

    // The angle after a defender: one within kMinBurstTurn of straight (but not 0) is pushed out
    // to kMinBurstTurn with its sign.
    static float burstTurn(float degrees);
};

}  // namespace brv
