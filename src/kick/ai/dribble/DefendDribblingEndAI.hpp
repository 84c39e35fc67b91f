#pragma once
// The standing tackle of a dribbling-challenge defender: a lunge ("taclePlayer") or a shove
// ("taclePlayer2"), mirrored when he stands left of the ball, held 0.5 s of play, then its
// recovery; after that he stands and turns toward the ball while the run is not paused.

#include "kick/ai/BaseAI.hpp"

namespace brv {

class DefendDribblingEndAI : public BaseAI {
public:
    static constexpr float kHold = 0.5f;       // seconds of play in the tackle
    static constexpr float kTurnSpeed = 6.0f;  // degrees a frame toward the ball

    bool _watchBall = false;  // turning toward the ball from now on
    int aniDex = 1;           // 1: "taclePlayer", 2: "taclePlayer2"

    // Offered: how long the tackle holds before its recovery.
    float getResumeTime() const { return kHold; }

protected:
    void start() override;
    void onUpdate() override;

private:
    void recover();
};

}  // namespace brv
