#pragma once
// The screens the kick scene opens, which lie below it and are wired in by the game: on the way
// in, the loading overlay and the dribble tutorial's count of showings, which a new challenge
// run starts again; at the end of an attempt, the offers and result screens of the modes.
// Without the real screens (tests, headless runs) nothing is shown: an offer that cannot be
// made counts as declined, and a result screen that cannot open leaves the scene as it is.

#include <functional>
#include <memory>

namespace brv {

class KickSceneScreens {
public:
    virtual ~KickSceneScreens() = default;

    // Opens the full-screen loading overlay; it goes with the scene that is loaded next.
    virtual void openLoading() {}
    virtual void resetDribbleTutorial() {}
    // The dribble lesson's popup over the first timing slider; onClosed runs once it closes
    // (not when the user skips the lesson). False when no popup could open.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the screens that open keep it
    virtual bool openDribbleTuto(std::function<void()> /*onClosed*/) { return false; }
    // A picture lesson, which stops the clock until it is closed: 0 how to kick, 1 why a drag
    // was cancelled. False when none could open.
    virtual bool openImageTuto(int /*type*/) { return false; }

    // The offer to rewind a lost attempt, for gems or, in coin-kick practice, for an advert.
    // The offer ends the attempt through the referee's quickEnd when the user declines; false
    // when no offer could be opened, so the caller ends the attempt itself.
    virtual bool openRewind() { return false; }
    virtual bool openRewindByAds() { return false; }
    // The academy's new best run of goals, shown once a run.
    virtual void openNewRecord() {}
    // The end of an academy run: its goals and what follows.
    virtual void openArcadeResult() {}
    // The challenge page lost: its results and the way on.
    virtual void openNextLevel() {}
    // The introductory levels done.
    virtual void openTutoFinished() {}
    // The award kick's introduction, which stops the clock until it is closed; false when
    // none could open (the clock then runs on).
    virtual bool openBullEyeIntro() { return false; }

    static KickSceneScreens& current();
    // Null restores the default that shows nothing.
    static void install(std::unique_ptr<KickSceneScreens> screens);
};

}  // namespace brv
