#pragma once
// Plays generated kick attempts without a window, as a user would: it generates the level,
// builds the whole kick scene, waits until the drag is taken, drags on the pitch through the
// engine's input, taps the enlarged ball and lets the scene run until the referee has decided.
// Every attempt is seeded from the run's seed and its number, so a run repeats exactly and any
// one attempt can be replayed alone.
//
// Each frame a KickFigureWatch checks every figure: no position a non-number, no feet in the
// ground, no figure stuck in a passing state. An attempt that has not ended
// kMaxSecondsAfterInput game seconds after the last touch counts as not ended. When a teammate
// takes the ball on, the kick pauses for his shot, and the player takes it as he took the
// first, up to kMaxKicks shots an attempt.
//
// The first ball of a corner or a side-line kick is a cross to the teammate who counts, that
// of a pass level a pass to him after his run has been dragged from his marker. On a dribble
// level there is no drag: at each defender the run stops for the timing slider, which the
// player presses and releases.

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <vector>

#include "debug/autoplay/KickFigureWatch.hpp"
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
    std::string fault;      // the first figure fault seen, or ""
    bool notBuilt = false;  // the level's play is not in the game yet: nothing to judge
};

class KickTestPlayer {
public:
    static constexpr float kMaxSecondsAfterInput = 30.0f;  // game time
    static constexpr int kMaxKicks = 4;                    // shots of one attempt
    static constexpr float kScreenWidth = 540.0f;          // layout points, portrait
    static constexpr float kScreenHeight = 960.0f;

    explicit KickTestPlayer(std::vector<KickPlayCase> cases);

    // Attempts 0..count-1, each on the case of its number (cycling through the list).
    std::vector<KickAttemptOutcome> run(uint64_t seed, int count);
    KickAttemptOutcome play(int caseIndex, uint64_t attemptSeed);
    // The same on an engine the caller set up, a window's for instance, whose input measures
    // the same layout.
    KickAttemptOutcome play(int caseIndex, uint64_t attemptSeed, Engine& engine);

    // Called after every frame of play, with the engine; a window test draws and saves it.
    std::function<void(Engine&)> afterStep;

    const std::vector<KickPlayCase>& cases() const { return cases_; }
    // Wall-clock microseconds per frame over everything played so far.
    double microsecondsPerFrame() const;
    // The state classes figures entered over everything played so far.
    const std::set<std::string>& enteredStates() const { return watch_.entered(); }
    // The seed of one attempt of a run.
    static uint64_t attemptSeed(uint64_t runSeed, int attempt);

private:
    KickAttemptOutcome playOn(int caseIndex, Engine& engine);
    // The career, the running match against the case's opponent, and the generated level.
    static void prepareCareer(const KickPlayCase& c);
    bool waitForDrag(Engine& engine, KickAttemptOutcome& out);
    bool dragAndTap(Engine& engine, const KickShotChoice& shot, KickAttemptOutcome& out);
    // Runs until the referee decides; true when it stopped because a figure of the user's side
    // took the ball on and waits for his shot instead.
    bool runToEnd(Engine& engine, KickAttemptOutcome& out);
    // Chooses the shot for the ball where it lies now, drags and taps it; the first ball of a
    // corner, a side-line kick or a pass goes to `receiver` at `to`.
    bool kick(Engine& engine, const KickPlayCase& c, KickAttemptOutcome& out,
              const GameObject* receiver, glm::vec3 to);
    // Drags the receiver's run from his marker; where he was sent (his place without one).
    glm::vec3 sendRun(Engine& engine, const KickPlayCase& c, const GameObject& receiver,
                      KickAttemptOutcome& out);
    // A dribble level, from the set-up to the end: the slider pressed at each defender.
    void dribble(Engine& engine, const KickPlayCase& c, KickAttemptOutcome& out);
    // Holds a press until the policy lets go; false when the attempt must stop.
    bool pressSlider(Engine& engine, const KickPlayCase& c, KickAttemptOutcome& out);
    bool step(Engine& engine, KickAttemptOutcome& out);

    std::vector<KickPlayCase> cases_;
    KickFigureWatch watch_;
    long long frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace brv
