#pragma once
// A figure frozen while the kick is paused: its body stands kinematic and still and its
// animation holds; when play resumes it gets its velocity back and resetAI hands over to the
// role's main state. The base of the wait states of every role.
// TODO: the teammates' own use (asking for the ball, the pass-level hand-over); this is the
// freezing every role shares.

#include <glm/vec3.hpp>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class FriendPlayerWaitAI : public BaseAI {
public:
    glm::vec3 lastVel{0.0f};  // the body's velocity when the wait began
    glm::vec3 runPos{0.0f, -1.0f, 0.0f};
    bool canUpdate = true;

    void awake() override;

protected:
    void onUpdate() override;
    // Ends the wait.
    virtual void resetAI() {}
};

}  // namespace brv
