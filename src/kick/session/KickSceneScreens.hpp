#pragma once
// What the mode commands show on their way into the kick scene: the loading overlay, and the
// dribble tutorial's count of showings, which a new challenge run starts again. The application
// installs the real screens; without them (tests, headless runs) nothing is shown.

#include <memory>

namespace brv {

class KickSceneScreens {
public:
    virtual ~KickSceneScreens() = default;

    // Opens the full-screen loading overlay; it goes with the scene that is loaded next.
    virtual void openLoading() {}
    virtual void resetDribbleTutorial() {}

    static KickSceneScreens& current();
    // Null restores the default that shows nothing.
    static void install(std::unique_ptr<KickSceneScreens> screens);
};

}  // namespace brv
