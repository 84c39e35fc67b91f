#pragma once
// The enlarged ball's speed after the opponent's strength and the user's volley skill: in a
// career match a stronger opponent makes it faster (0.65 to 1 times), a good volley skill
// slows it by up to 30 %; elsewhere it is 0.8 times, less 0.15 for the volley skill.

namespace brv {

class BigBallSpdUtil {
public:
    static float getSpd(float spd);
};

}  // namespace brv
