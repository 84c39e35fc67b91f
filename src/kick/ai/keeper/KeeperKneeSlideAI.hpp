#pragma once
// The keeper who was running hard at the ball when it went in: he drops to his knees and
// slides on with the speed he had, then shows his despair where he stops.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class KeeperKneeSlideAI : public BaseAI {
public:
    static constexpr float kStopped2 = 0.02f;  // squared m/s: the slide is over

protected:
    void start() override;
    void onUpdate() override;

private:
    bool _isSlideDone = false;
};

}  // namespace brv
