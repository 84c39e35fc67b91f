#pragma once
// A panel for the game services and the replay gallery: each button makes one call and what
// comes back is written into the panel's text, one line at a time. Backspace quits the game.
//   loginToGP     signed in: reports it to analytics and says so; signed out: says so only when
//                 a later sign-in attempt fails (another button starts one)
//   submitScore   posts 5 to the coin-kick board and writes whether it was taken
//   unlockAchive  unlocks the own-goal achievement and counts 3 towards 500 assists
//   showAchive    opens the platform's achievements screen
//   getReplays    asks the gallery for its next page and writes whether a list came back

#include <string>

#include "debug/scenes/TestComponent.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class UiText;

class TestPlugin : public TestComponent {
public:
    // Where the panel writes.
    Handle<UiText> txt;

    void log(const std::string& msg);
    void debugMsg(const std::string& s) { log(s); }

    void loginToGP();
    void submitScore();
    void unlockAchive();
    void showAchive();
    void getReplays();

protected:
    void start() override;
    void update() override;
};

}  // namespace brv
