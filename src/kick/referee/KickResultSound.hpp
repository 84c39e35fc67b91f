#pragma once
// The sound of the attempt's outcome, played once as the win or the loss is first seen. In a
// career match the crowd cheers a won shot and sighs at a failed one; a pass or a dribble won
// plays nothing. In the other modes a win plays the academy goal sound (nothing for a
// bull's-eye hit, which has its own), and every other loss the academy loss sound, softer.
// Off in replays.

#include "engine/core/Component.hpp"

namespace brv {

class KickResultSound : public Component {
public:
    static constexpr float kLossVolume = 0.65f;  // of the academy loss sound

    bool canUpdate = true;  // false once a sound was played

protected:
    void start() override;
    void lateUpdate() override;

private:
    static void playWin();
    static void playLoss();
};

}  // namespace brv
