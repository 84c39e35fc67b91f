#pragma once
// A defender once the kicker has failed. When he has come to rest he decides once: the one who
// cleared the ball asks for it back, one defender near the keeper who touched it applauds him,
// the others walk off, celebrate or stand relaxed.

#include <glm/vec3.hpp>

#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class EnemeyPlayerHappyAI : public BaseAI {
public:
    static constexpr float kRest2 = 0.3f;       // squared m/s
    static constexpr float kBrake = 0.98f;      // of the ground speed kept each frame
    static constexpr float kTurnRate = 500.0f;  // degrees a second toward his way
    static constexpr float kWalkSpeed = 2.0f;   // m/s
    static constexpr float kSlant = 5.0f;
    static constexpr float kApplaudNear = 1.5f;  // metres from the keeper, more than
    static constexpr float kApplaudFar = 8.0f;   // and less than

    glm::vec3 _walkDir{0.0f, 0.0f, -1.0f};

protected:
    void start() override;
    void onUpdate() override;
    void onCollisionBegin(Collision& c) override;

private:
    Routine waitReady();
    void onReady();
    bool needApplause() const;
    Routine faceKeeper();
    Routine walkOff();
    void standPose();
};

}  // namespace brv
