#pragma once
// The keeper once the attempt is lost for the kicker (a save, a clearance or a miss). When he
// has come to rest he shows it: he applauds a player of his side who cleared the ball near him
// and turns after him until that player is more than 8 m away; else he cheers ("happy2" while
// facing the field or "happy" when the ball touched him) or closes with "end".

#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "kick/ai/BaseAI.hpp"

namespace brv {

class KeeperHappyAI : public BaseAI {
public:
    static constexpr float kRestSpeed = 1.25f;       // m/s: slower than this he shows his pose
    static constexpr float kApplaudNear = 5.0f;      // metres: a nearer clearer is applauded
    static constexpr float kApplaudFar = 8.0f;       // metres: the applause ends beyond this
    static constexpr float kApplaudDegrees = 45.0f;  // off the goal direction, at least
    static constexpr float kTurnPerFrame = 30.0f;    // degrees

protected:
    void onUpdate() override;

private:
    void showAni();
    Routine applause(Handle<GameObject> player);

    bool _shown = false;
};

}  // namespace brv
