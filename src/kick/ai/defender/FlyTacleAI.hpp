#pragma once
// A defender's flying tackle or diving header: launched at vel, he flies in "flyTacle", lands
// and staggers on ("flyTacleDrop") and returns. Frozen in the air while the kick is paused.
// Its creation marks the possession: no further flight, and high balls get a header jump.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"
#include "kick/ai/defender/DefenderBody.hpp"

namespace brv {

class FlyTacleAI : public BaseAI {
public:
    static constexpr float kMinAir = 0.1f;      // seconds before a landing counts
    static constexpr float kStaggerSpd = 3.0f;  // m/s at least, along his facing
    static constexpr float kReset = 0.15f;      // game seconds after the stagger

    glm::vec3 vel{0.0f};  // m/s at launch, set by the creator

    void awake() override;

protected:
    void start() override;
    void onUpdate() override;

private:
    void stagger();
    Routine reset();
    float _startTime = 0.0f;
    bool _isFly = true;
    bool _isStagger = false;
    DefenderFreeze _freeze;
};

}  // namespace brv
