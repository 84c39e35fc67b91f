#pragma once
// A figure of the user's side once the attempt is lost: he slows down by a damping drawn per
// figure and, standing nearly still on the ground, hangs his head and stays so. The last
// toucher of the ball takes it worst.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class FriendPlayerSadAI : public BaseAI {
public:
    static constexpr int kDisapointClips = 4;  // "disapoint1" to "disapoint4"

    float _dcc = 0.9f;  // per-frame factor on the horizontal velocity

    // The pose of disappointment.
    void sad();

protected:
    void start() override;
    void onUpdate() override;

private:
    bool _done = false;
};

}  // namespace brv
