#pragma once
// The pause screen "ui/PauseView" over a stopped kick attempt: resume, restart, the main menu
// and, in challenge mode, skipping the introductory levels for the career. Restart plays the
// challenge page of the current level from its first level, or a new academy run. Every way
// out sets the clock going again; the ways that leave the scene hide the screen behind the
// loading overlay and act once, whatever is tapped after.

#include "engine/core/Component.hpp"

namespace brv {

class PauseView : public Component {
public:
    static constexpr const char* kTemplate = "ui/PauseView";
    static constexpr const char* kStartScene = "StartScene";
    static constexpr const char* kLeagueScene = "LeagueScene";
    static constexpr float kMenuDelay = 0.15f;      // s of game time before the title loads
    static constexpr float kRetryDelay = 0.5f;      // s before the restart
    static constexpr float kSkipTutoDelay = 0.03f;  // s before the career scene loads

    static PauseView* create();

    void onResume();
    void onMainMenu();
    void onRetry();
    void onSkipTuto();

    bool hiding() const { return _hiding; }

protected:
    void awake() override;
    void start() override;

private:
    // Hides the screen behind the loading overlay; false when it is already on its way out.
    bool leave();

    bool _hiding = false;
};

}  // namespace brv
