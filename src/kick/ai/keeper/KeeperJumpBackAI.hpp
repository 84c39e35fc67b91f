#pragma once
// The keeper's backward leap under a ball going over him: he faces the field, springs up with
// the creator's startVel with his capsule off (the pose's own colliders meet the ball and carry
// him), and after 0.2 s of play tips over backward toward his goal. His flight ends once he has
// settled, or 1.5 s after the leap at the latest.

#include <glm/vec3.hpp>
#include <string>

#include "kick/ai/keeper/KeeperFlyAI.hpp"

namespace brv {

class KeeperJumpBackAI : public KeeperFlyAI {
public:
    static constexpr float kTipDelay = 0.2f;  // seconds of play
    static constexpr float kEndDegrees = 80.0f;
    static constexpr float kMaxFlight = 1.5f;  // seconds
    static constexpr float kTakeOff = 0.1f;    // seconds in which the leap may still leave

    glm::vec3 startVel{0.0f};
    std::string aniName = "jumpBack";

    bool isCompleteDown() override;
    void onDestroy() override;

protected:
    void startUp() override;
    void flyUpdate() override;
    // The pose's own colliders meet the ground anew as his capsule goes off and as its frames
    // change, and each new ground contact stops a figure's fall: the take-off velocity is given
    // again in every physics step of the take-off.
    void onFixedUpdate() override;
    void adjustRotateWhenFlyDone() override {}
    std::string getUpAni() const override { return "getup2"; }

private:
    void tipOver();
    bool _takingOff = true;
};

}  // namespace brv
