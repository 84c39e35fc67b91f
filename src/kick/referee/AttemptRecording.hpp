#pragma once
// What the referee needs of the recording of the attempt just played: the recording itself, to
// hand to the match's highlights, and its length, which decides whether an instant replay is
// offered. The recorder lies below the kick scene and is wired in by the game; without one no
// attempt is recorded, so none is offered again and the highlights keep an entry with no
// recording.

#include <memory>

namespace brv {

class ReplayData;

class AttemptRecording {
public:
    virtual ~AttemptRecording() = default;

    // The recording of this attempt, or null when none is made.
    virtual std::shared_ptr<ReplayData> replay() const { return nullptr; }
    // Frames recorded so far.
    virtual int frames() const { return 0; }
    // Stamps the recording with the match minute (as shown) it is kept under.
    virtual void setMinute(int /*minute*/) {}
    // Marks a rewarded bull's-eye hit at the last recorded frame, so a replay bursts it too.
    virtual void addBullEyeHit() {}

    static AttemptRecording& current();
    // Null restores the default that records nothing.
    static void install(std::unique_ptr<AttemptRecording> recording);
};

}  // namespace brv
