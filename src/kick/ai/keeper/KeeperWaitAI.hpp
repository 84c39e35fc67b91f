#pragma once
// The keeper frozen while the kick is paused; a new main state takes over when play resumes.

#include "kick/ai/friend/FriendPlayerWaitAI.hpp"

namespace brv {

class KeeperWaitAI : public FriendPlayerWaitAI {
public:
    // Turns toward the target about the vertical while he stands on the ground.
    void towardTarget(const GameObject& target, bool rightNow);

protected:
    void resetAI() override;
};

}  // namespace brv
