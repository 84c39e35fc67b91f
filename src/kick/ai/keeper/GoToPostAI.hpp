#pragma once
// The keeper beaten near a post: he runs to the foot of the post on his side (the object
// tagged "leftPost" or "rightPost") and beats it in frustration for a couple of seconds.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class PlayerMove;

class GoToPostAI : public BaseAI {
public:
    static constexpr float kRunSpeed = 3.5f;  // m/s
    static constexpr float kArrive = 0.85f;   // metres from the post's foot
    static constexpr float kBeatTime = 2.0f;  // seconds of play before the last beat

    // The post on the side of x: left of the goal's centre "leftPost", else "rightPost".
    static const char* postTag(float x);
    // The foot of that post (at ground height); the goal's centre when the scene has none.
    static glm::vec3 postFoot(float x);

    glm::vec3 postPos{0.0f};

protected:
    void start() override;
    void onUpdate() override;

private:
    void arrive();

    PlayerMove* _playerMove = nullptr;
    bool _arrived = false;
};

}  // namespace brv
