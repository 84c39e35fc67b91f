#pragma once
// The kick scene's view of the recorder: the recording of the attempt being played, made by the
// scene's ReplayManager. The game installs it as the scene's AttemptRecording.

#include "kick/referee/AttemptRecording.hpp"

namespace brv {

class ReplayRecording : public AttemptRecording {
public:
    // Null when the scene has no recorder or records nothing (pass and dribble levels); in a
    // replay of the attempt, the replay shown.
    std::shared_ptr<ReplayData> replay() const override;
    int frames() const override;
    void setMinute(int minute) override;
    void addBullEyeHit() override;
};

}  // namespace brv
