#pragma once
// A defender's standing tackle of a fast ball coming at him: he turns side-on toward the
// ball's side and blocks it with a leg ("tacleBall", or "tacleBallTall" for a ball above
// 0.75 m), then gets back up and returns with no reaction delay. Only one such tackle until
// the user's side takes the ball again.

#include <string>

#include "kick/ai/BaseAI.hpp"

namespace brv {

class EnemeyPlayerTacleBallAI : public BaseAI {
public:
    static constexpr float kTallFrom = 0.75f;   // metres of ball height
    static constexpr float kResume = 0.5f;      // game seconds of the low pose
    static constexpr float kResumeTall = 0.6f;  // game seconds of the tall pose
    static constexpr float kSideTurn = 45.0f;   // degrees

    std::string aniName;  // the tackle animation played

protected:
    void start() override;
    void onUpdate() override;

private:
    Routine resumeFromAni(float after);
    void sideOn();
    void goBack();
    bool _resumed = false;
    bool _resuming = false;
};

}  // namespace brv
