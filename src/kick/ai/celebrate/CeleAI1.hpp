#pragma once
// The scorer's celebration for users who own the jumping-turn item: a short run off, a leap
// with a half turn in the air ("cele1") and the landing ("cele1_drop").

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class CeleAI1 : public BaseAI {
public:
    static constexpr float kRunTime = 0.65f;   // game seconds of the run, at most
    static constexpr float kRunSpeed = 5.0f;   // m/s
    static constexpr float kLeapUp = 4.99f;    // m/s
    static constexpr float kLeapCarry = 0.3f;  // of the run's speed kept in the leap
    static constexpr float kTurnTime = 0.35f;  // seconds for the half turn
    static constexpr float kLandAfter = 0.1f;  // seconds of the leap before a landing counts

    // Whether the career's chosen celebration is this one; false without a loaded career or
    // with an item the table does not know.
    static bool owned();

    float _startTime = 0.0f;
    glm::vec3 celebratePos{0.0f};
    float celebrateTime = 0.0f;

    bool done() const { return _done; }

protected:
    void start() override;
    void onUpdate() override;

private:
    void leap();

    bool _jumping = false;
    bool _done = false;
};

}  // namespace brv
