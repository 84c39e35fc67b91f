#pragma once
// A figure frozen while the kick is paused: its body stands kinematic and still and its
// animation holds; when play resumes it gets its velocity back and resetAI hands over to the
// role's main state, so a running figure runs on. The base of the wait states of every role.
// The first teammate asks for the ball when he faces it, before the user's first shot.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class FriendPlayerWaitAI : public BaseAI {
public:
    static constexpr float kAskFacing = 0.85f;  // cosine between his facing and the ball
    static constexpr float kAskDelay = 0.08f;   // s

    glm::vec3 lastVel{0.0f};              // the body's velocity when the wait began
    glm::vec3 runPos{0.0f, -1.0f, 0.0f};  // end of the user's last run drag (y -1: none)
    bool canUpdate = true;

    void awake() override;
    // Plays "askBall" once, then stands.
    void askBall();

protected:
    void start() override;
    void onUpdate() override;
    // Ends the wait: the pass receiver on a pass level, else the teammate's main state.
    virtual void resetAI();

private:
    Routine askBallSoon();
};

}  // namespace brv
