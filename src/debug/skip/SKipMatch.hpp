#pragma once
// The debug strip of the match screen, for development runs only: buttons that end the
// player's running match at once with a win, a loss or a draw, or jump to the last minutes of
// the second half. It sits on the match object beside the simulator and its screen; in any
// other run it switches itself off when created and its strip stays hidden.

#include "engine/core/Component.hpp"

namespace brv {

class MatchSimulator;
class MatchSimulateView;

class SKipMatch : public Component {
public:
    // The slot in the match screen's template, hidden there, and the strip built into it in a
    // development run: one button per action, named after it, under the slot's "buttons".
    static constexpr const char* kStrip = "Panel/debugSkip";
    static constexpr const char* kTemplate = "ui/debug/MatchDebugStrip";
    static constexpr const char* kContinue = "Panel/bottom/continue";
    static constexpr int kPlayerGoals = 2;

    enum class Outcome { Win, Lose, Draw };
    struct Goals {
        int mine = 0;
        int other = 0;
    };
    // The forced score: the winner 2 to 4 goals, drawn first, the loser 0 or 1; a draw 0:0 to
    // 3:3.
    static Goals forcedGoals(Outcome outcome);

    // The player's side wins by 2 to 4 goals to 0 or 1.
    void skipWin();
    // The other side wins by 2 to 4 goals to 0 or 1.
    void skipLose();
    // A draw from 0:0 to 3:3; a cup tie that needs a winner goes on to extra time.
    void skipDraw();
    // The clock restarts in the second half at minute 45.
    void skipToLastMinutes();

protected:
    void awake() override;

private:
    void buildButtons();
    // The forced score and the player's figures, then full time and the continue button.
    void skip(Outcome outcome);
    bool ready() const;

    MatchSimulator* _simulator = nullptr;
    MatchSimulateView* _view = nullptr;
};

}  // namespace brv
