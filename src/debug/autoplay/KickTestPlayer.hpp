#pragma once
// Plays generated kick attempts without a window, as a user would: it generates the level,
// builds the whole kick scene, waits until the drag is taken, drags on the pitch through the
// engine's input, taps the enlarged ball and lets the scene run until the referee has decided.
// Every attempt is seeded from the run's seed and its number, so a run repeats exactly and any
// one attempt can be replayed alone.
//
// Each frame it checks that no figure or ball position is a non-number or infinite. An attempt
// that has not ended kMaxSecondsAfterInput game seconds after the last touch counts as not
// ended.

#include <cstdint>
#include <string>
#include <vector>

#include "debug/autoplay/KickPlayCase.hpp"

namespace brv {

class Engine;
struct KickShotChoice;

struct KickAttemptOutcome {
    int caseIndex = 0;
    bool ended = false;  // the referee decided in time
    bool won = false;
    bool finite = true;  // every position of every frame was a number
    bool shot = false;   // the drag and the tap were taken and the ball went into play
    std::string reason;  // how it ended: goal, caught, saved, post, blocked, wide, ...
    int framesAfterInput = 0;
};

class KickTestPlayer {
public:
    static constexpr float kMaxSecondsAfterInput = 30.0f;  // game time
    static constexpr float kScreenWidth = 540.0f;          // layout points, portrait
    static constexpr float kScreenHeight = 960.0f;

    explicit KickTestPlayer(std::vector<KickPlayCase> cases);

    // Attempts 0..count-1, each on the case of its number (cycling through the list).
    std::vector<KickAttemptOutcome> run(uint64_t seed, int count);
    KickAttemptOutcome play(int caseIndex, uint64_t attemptSeed);

    const std::vector<KickPlayCase>& cases() const { return cases_; }
    // Wall-clock microseconds per frame over everything played so far.
    double microsecondsPerFrame() const;
    // The seed of one attempt of a run.
    static uint64_t attemptSeed(uint64_t runSeed, int attempt);

private:
    // The career, the running match against the case's opponent, and the generated level.
    static void prepareCareer(const KickPlayCase& c);
    bool waitForDrag(Engine& engine, KickAttemptOutcome& out);
    bool dragAndTap(Engine& engine, const KickShotChoice& shot, KickAttemptOutcome& out);
    void runToEnd(Engine& engine, KickAttemptOutcome& out);
    bool step(Engine& engine, KickAttemptOutcome& out);

    std::vector<KickPlayCase> cases_;
    long long frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace brv
