#pragma once
// Builds the stadium of the kick scene from generated low-poly meshes: the pitch (one of four
// mown surfaces, chosen by PitchGround) with its markings, the goal with posts and net, corner
// flags, advertising boards, stands full of people, and the sky.
//
// The pitch and goal measures are the kick scene's shared ones (kick/scene/KickPitch.hpp).

#include "kick/stadium/PitchGround.hpp"

namespace brv {

class GameObject;

class StadiumBuilder {
public:
    // The whole stadium under one root "stadium"; groundID picks the surface (1..4).
    static GameObject* build(int groundID = 1, GameObject* parent = nullptr);
    // The four surface templates, in order.
    static std::vector<PitchGround::Template> surfaces();
};

}  // namespace brv
