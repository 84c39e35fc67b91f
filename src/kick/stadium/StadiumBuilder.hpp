#pragma once
// Builds the stadium of the kick scene from generated low-poly meshes: the pitch (one of four
// mown surfaces, chosen by PitchGround) with its markings, the goal with posts and net, corner
// flags, advertising boards, stands full of people, and the sky.
//
// Pitch frame: ground at y = 0, z grows toward the goal whose centre is (0, 0, 50.5), touch
// lines at x = +-34, the halfway line 52.5 out from the goal line.

#include "kick/stadium/PitchGround.hpp"

namespace brv {

class GameObject;

struct PitchSize {
    static constexpr float kGoalLineZ = 50.5f;
    static constexpr float kHalfWidth = 34.0f;
    static constexpr float kLength = 105.0f;
    static constexpr float kPostX = 3.9f;       // centre of each post
    static constexpr float kBarHeight = 2.95f;  // centre of the crossbar
    static constexpr float kPostRadius = 0.07f;
    static constexpr float kNetDepth = 2.0f;
    static constexpr float kPenaltySpotZ = kGoalLineZ - 11.0f;
};

class StadiumBuilder {
public:
    // The whole stadium under one root "stadium"; groundID picks the surface (1..4).
    static GameObject* build(int groundID = 1, GameObject* parent = nullptr);
    // The four surface templates, in order.
    static std::vector<PitchGround::Template> surfaces();
};

}  // namespace brv
