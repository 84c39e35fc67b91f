#pragma once
// A defender's slide at the ball: he lifts a little, drops his capsule (the slide pose's limbs
// carry him and meet the ball) and slides along his facing at 7 to 8 m/s times spdRatio; below
// 3 m/s he brakes in "slideTacle_end", and once nearly still he gets up and returns with no
// reaction delay. While the kick is paused he stops and keeps his speed for the resume.

#include <glm/vec3.hpp>
#include <string>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class SlideTacleAI : public BaseAI {
public:
    static constexpr float kLift = 0.05f;     // metres
    static constexpr float kSlowFrom = 3.0f;  // m/s
    static constexpr float kBrake = 0.95f;    // per frame, once slow
    static constexpr float kStill = 0.5f;     // m/s
    static constexpr float kStillFor = 0.1f;  // seconds

    float spdRatio = 1.0f;  // set by the creator
    std::string endAniName = "slideTacle_end";

    // The launch speed, m/s.
    virtual float getSpd();

protected:
    void start() override;
    void onUpdate() override;
    // What follows the get-up.
    virtual void resetAI();

private:
    void slideUpdate();
    void getUp();
    float _startTime = 0.0f;  // first frame nearly still
    bool _still = false;
    bool _needUpdate = true;
    glm::vec3 vel{0.0f};  // kept over a pause
    bool _paused = false;
};

}  // namespace brv
