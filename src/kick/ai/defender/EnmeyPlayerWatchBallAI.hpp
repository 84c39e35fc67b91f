#pragma once
// A waiting defender near the ball on its goal side: he keeps turned toward the ball, and once
// the kick is in play toward the kicker, and joins play 0.2 to 0.4 s after the kick with a
// third of his usual reaction delay.

#include "engine/routine/Routine.hpp"
#include "kick/ai/defender/EnemeyPlayerWaitAI.hpp"

namespace brv {

class EnmeyPlayerWatchBallAI : public EnemeyPlayerWaitAI {
public:
    static constexpr float kWatchMultipiler = 0.35f;

protected:
    void start() override;
    void resetAI() override;

private:
    Routine watch();
    Routine join(float wait);
    void faceTarget();
    bool joining_ = false;
};

}  // namespace brv
