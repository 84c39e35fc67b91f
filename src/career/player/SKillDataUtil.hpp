#pragma once
// The player's final skills and the factors the kick scene multiplies into the ball's flight
// and the player's dribbling. A final skill is two thirds of the base skill (0.67), plus 33
// when shoes in use carry that skill's effect, at most 100. Nothing is cached: each call reads
// the career and the shoes in use afresh.

#include "data/career/PlayerSkillVO.hpp"

namespace brv {

class SKillDataUtil {
public:
    static constexpr float kBaseWeight = 0.67f;
    static constexpr int kShoesBonus = 33;
    static constexpr int kMaxSkill = 100;

    // The final skills of base skills p2 with the shoes in use of the loaded career.
    static PlayerSkillVO getFinalSkill(const PlayerSkillVO& p2);
    // Those of the loaded career; all 0 without one.
    static PlayerSkillVO finalSkill();
    static const PlayerSkillVO& emptySKill();

    // 0.87..1 with the final power.
    static float powerRatio();
    // 0.65..1 with the final spin.
    static float spinRatio();
    // 0.3..1 with the final drop.
    static float dropRatio();
    // 0..1: the final volley and dribbling skills as fractions.
    static float vollyRatio();
    static float dribbleRatio();

private:
    static PlayerSkillVO shoesBonus();
};

}  // namespace brv
