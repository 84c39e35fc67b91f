#pragma once
// A close defender running into his place while the ball comes: he starts 3.5 to 4 m back
// along his run, moves without physics for the ball's coming time (0.9 s at least) and hands
// over to the wait with five times the reaction delay.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class EnemeyPlayerRunToPosAI : public BaseAI {
public:
    static constexpr float kMinTime = 0.9f;  // seconds
    static constexpr float kAfterRunMultipiler = 5.0f;

    glm::vec3 targetPos{0.0f};  // his placed position
    float time = kMinTime;      // seconds of the run
    float vel = 0.0f;           // m/s
    int doorDangerTriggerLayer = -1;

protected:
    void start() override;
    void onUpdate() override;

private:
    void finish();
    glm::vec3 _dir{0.0f, 0.0f, 1.0f};
    float _startTime = 0.0f;
};

}  // namespace brv
