#pragma once
// The controls of a replay in the kick scene; outside replay mode they switch themselves off.
// TODO: only leaving playback is here yet, without pictures: once the replay has been shown to
// its last frame, or at the back key, playback closes as the close button will (the attempt's
// result step goes on, or the career scene loads for a replay from the lists).

#include "engine/core/Component.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class ReplayUI : public Component {
public:
    static constexpr float kCloseDelay = 0.03f;  // game seconds before the scene moves on

    void start() override;
    void update() override;
    void onClose();

private:
    Routine closeLater();
    bool _closing = false;
};

}  // namespace brv
