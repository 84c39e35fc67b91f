#pragma once
// A defender hopping up to block a fast ball between waist and head height; he lands in
// EnemeyPlayerJumpedAI. Frozen in the air while the kick is paused.

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/defender/DefenderBody.hpp"

namespace brv {

class EnemeyPlayerJumpTacleAI : public BaseAI {
public:
    static constexpr float kMinAir = 0.25f;  // seconds before a landing counts

    // Upward take-off speed, m/s: 3 to 5.
    static float getJumpSpd();

protected:
    void start() override;
    void onUpdate() override;

private:
    float _time = 0.0f;
    DefenderFreeze _freeze;
};

}  // namespace brv
