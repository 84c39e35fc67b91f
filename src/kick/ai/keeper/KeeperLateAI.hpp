#pragma once
// The keeper beaten at speed: once he stands on the ground he shows a short "too late" pose,
// mirrored toward the ball, and after 0.35 s his main state takes over again.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class KeeperLateAI : public BaseAI {
public:
    static constexpr float kShowSeconds = 0.35f;

protected:
    void start() override;
    void onUpdate() override;

private:
    Routine onEnd();
    bool _aniShown = false;
};

}  // namespace brv
