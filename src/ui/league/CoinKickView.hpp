#pragma once
// "ui/league/CoinKickView", the daily coin kick: an academy run played for coins at most once
// every 24 hours of server time, counted down on the screen each second, and the free practice
// run, which pays nothing and leaves the daily chance as it is. Leaving slides the panels out
// and goes on after kLeaveDelay: to the run, or back to the activity hub (to the title when no
// career is loaded, as when the academy was entered from there).

#include "engine/core/Component.hpp"
#include "ui/league/ConnectGPlayWait.hpp"

namespace brv {

class UiText;
class UiButton;

class CoinKickView : public Component {
public:
    static constexpr const char* kTemplate = "ui/league/CoinKickView";
    static constexpr float kLeaveDelay = 1.0f;  // game seconds
    static constexpr float kTickSeconds = 1.0f;
    static constexpr const char* kTimeActive = "icons/clock_ready";
    static constexpr const char* kTimeInactive = "icons/clock_wait";

    static CoinKickView* create();

    void play();
    void practice();
    void confirmPractice();
    void leaderboard();
    void close();
    // Slides the panels out; isBack slides the way back.
    void hide(bool isBack);
    // Shows the wait (or "ready") and switches the play button; once a second from start.
    void refresh();

protected:
    void awake() override;
    void start() override;

private:
    void startRun(bool isPractice);
    bool _leaving = false;
    ConnectGPlayWait _wait;  // for a sign-in the leaderboard asked for
};

}  // namespace brv
