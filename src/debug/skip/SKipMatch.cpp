/*
 * Ends a running match by writing a made-up result into the simulator beside it, forcing the end
 * and moving the screen on. Win, loss and draw share one path and differ just in the goals drawn,
 * while the jump to the last minutes is left to the simulator.
 */
#include "debug/skip/SKipMatch.hpp"

#include "base/log/Log.hpp"
#include "debug/skip/StripButtons.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "match/simulator/MatchSimulator.hpp"
#include "ui/league/MatchSimulateView.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

void SKipMatch::awake() {
    if (!engine().platform().editorRun()) {
        // Leaves before the lookups, so both pointers stay null and ready() refuses calls in such
        // a run.
        setEnabled(false);
        return;
    }
    _simulator = gameObject().getComponent<MatchSimulator>();
    _view = gameObject().getComponent<MatchSimulateView>();
    if (!_simulator || !_view) log::error("the match skip buttons need the match and its screen");
    // The template keeps the slot hidden and empty, so a player's run never shows the strip.
    buildButtons();
}

void SKipMatch::buildButtons() {
    static constexpr StripAction<SKipMatch> kActions[] = {
        {"skipWin", &SKipMatch::skipWin},
        {"skipLose", &SKipMatch::skipLose},
        {"skipDraw", &SKipMatch::skipDraw},
        {"skipToLastMinutes", &SKipMatch::skipToLastMinutes},
    };
    buildStrip<SKipMatch>(*this, kStrip, kTemplate, kActions);
}

// Checked first by both button paths: a failed lookup leaves a null pointer, and a press while the
// screen is closing is ignored.
bool SKipMatch::ready() const { return enabled() && _simulator && _view && !_view->closing(); }

// Goals are seen from the player's side, not home and away. Winner and loser are drawn in separate
// statements to fix the order of the random numbers: draws of 3 and 1 give 3:1 for Win and 1:3 for
// Lose.
SKipMatch::Goals SKipMatch::forcedGoals(Outcome outcome) {
    if (outcome == Outcome::Draw) {
        const int goals = Random::between(0, 3);
        return {goals, goals};
    }
    const int winner = Random::between(2, 4);
    const int loser = Random::between(0, 1);
    return outcome == Outcome::Win ? Goals{winner, loser} : Goals{loser, winner};
}

void SKipMatch::skipWin() { skip(Outcome::Win); }
void SKipMatch::skipLose() { skip(Outcome::Lose); }
void SKipMatch::skipDraw() { skip(Outcome::Draw); }

void SKipMatch::skip(Outcome outcome) {
    if (!ready()) return;
    // Works on a copy of the running result, so fields that are not set below keep their values.
    MatchResult result = _simulator->result;
    const Goals goals = forcedGoals(outcome);
    // Turns the player's view into team order: a 3:1 win with his side as team2 is stored as
    // team1Goals 1, team2Goals 3.
    const bool home = result.team1 == _simulator->myTeam();
    result.team1Goals = home ? goals.mine : goals.other;
    result.team2Goals = home ? goals.other : goals.mine;
    result.playerAssist = Random::between(0, 5);
    result.playerGoals = kPlayerGoals;
    result.dribbleSucess = Random::between(0, 2);
    result.passSucess = Random::between(0, 2);
    // The result has to be in place before the end is forced, so that full time finds the forced
    // score.
    _simulator->result = result;
    _simulator->forceEnd();
    // The scoreboard shows the forced score, which extra time, where it follows, builds on.
    _view->refreshScoreNow();
    UiPath::show(gameObject(), kContinue, true);
    _view->onContinue();
}

void SKipMatch::skipToLastMinutes() {
    if (!ready()) return;
    _simulator->DebugToEndOfMatch();
}

}  // namespace brv
