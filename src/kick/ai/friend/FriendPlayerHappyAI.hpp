#pragma once
// A figure of the user's side glad of the outcome: he passes through everyone but the ground,
// slows down (the horizontal velocity divided by 1.1 each frame) and, once nearly still, shows
// his joy and stays so.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class FriendPlayerHappyAI : public BaseAI {
public:
    static constexpr float kSlowDown = 1.1f;

protected:
    void start() override;
    void onUpdate() override;

private:
    bool _done = false;
};

}  // namespace brv
