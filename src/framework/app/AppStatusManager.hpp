#pragma once
// Saves power in the background: the target frame rate drops to 4 frames a second while the
// application is paused and returns to the game's rate when it resumes. One manager lives for
// the run; a second one (its scene loaded again) destroys its own object at creation.

#include "engine/core/Component.hpp"

namespace brv {

class AppStatusManager : public Component {
public:
    static constexpr int kBackgroundFrameRate = 4;

    // The live manager, or null.
    static AppStatusManager* instance();

protected:
    void awake() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace brv
