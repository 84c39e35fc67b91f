#pragma once
// The scorer's celebration: he runs off (toward the goal line area when the corner camera
// looks on, else out to one side) and drops into a knee slide, for the rest of the scene. A
// tap on him while he still runs knocks him over instead.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class CelebrateAI : public BaseAI {
public:
    static constexpr float kRunTime = 1.8f;   // game seconds of the run, at most
    static constexpr float kArrived2 = 8.0f;  // squared metres from the target: arrived
    static constexpr float kRunSpeed = 5.0f;  // m/s
    static constexpr float kSlideFriction = 0.1f;
    static constexpr float kTumbleFriction = 0.2f;
    static constexpr float kTumbleImpulse = 10.0f;
    static constexpr float kTumbleTorque = 130.0f;

    // Where a celebration run of the figure goes (on the ground), and the freeze of its body's
    // tilt that every celebration run starts with.
    static glm::vec3 pickTarget(GameObject& figure);
    static void keepUpright(GameObject& figure);

    float celebrateTime = 0.0f;
    glm::vec3 celebratePos{0.0f};

protected:
    void start() override;
    void onUpdate() override;
    void onFixedUpdate() override;

private:
    void startSlide();
    bool tappedOnMe() const;
    void tumble();

    bool _canMove = true;
    bool _isSlide = false;
};

}  // namespace brv
