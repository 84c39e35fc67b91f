#pragma once
// A teammate running to the point the user dragged him to before the shot. He runs at full
// speed, holds still while the kick is paused, and hands back to the main state (or the pass
// receiver) on arrival within 0.25 m or once the ball comes within 7 m; touches of the ball do
// nothing meanwhile. When the attempt ends he stops running there.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class BasePlayer;
class PlayerMove;
class Rigidbody;
struct LevelData;

class FriendRunDestinationAI : public BaseAI {
public:
    static constexpr float kTurnSpeed = 15.0f;    // degrees a steering call
    static constexpr float kFasterSpeed = 1.15f;  // top speed factor, move-faster shoes
    static constexpr float kArrived = 0.25f;      // m

    float maxSpd = 5.0f;      // m/s
    float _startTime = 0.0f;  // game time of start-up
    float range = 7.0f;       // m from the ball at which the run is given up
    const LevelData* levelData = nullptr;
    glm::vec3 _startPos{0.0f};
    glm::vec3 endPos{0.0f};  // the destination, on the ground
    bool _paused = false;
    glm::vec3 _lastVel{0.0f};  // velocity when the kick paused

    bool checkIsGameEnd();
    // Freezes the run while the kick is paused; true while it is.
    bool checkPaused();
    bool checkNeedChaseBall();
    bool checkNeedRunPosition();
    void resetAI();

protected:
    void start() override;
    void onUpdate() override;

private:
    Rigidbody* _rig = nullptr;
    BasePlayer* player = nullptr;
    PlayerMove* moveComp = nullptr;
};

}  // namespace brv
