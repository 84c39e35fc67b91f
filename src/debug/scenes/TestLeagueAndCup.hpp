#pragma once
// Exercises the week handling of league and cups on a test career (club 908 of nation 10042),
// with the match skipper on the same object.
//   N  one manual week: the cup rounds without the player are simulated, then his match of the
//      week gets a quick result turned into a win (2 to 4 goals to 0 or 1) and goes to the
//      league or cup round-end worker, neither showing the loading view nor saving. A week
//      without his match is skipped by the round skipper, after which the manual week runs
//      again, so one press always ends with his next match played.
//   M  one step of the match skipper
//   S  the previous league round's pairings and results, and the club's league schedule
// Once every season and cup is over a press only reports "all end".

#include "debug/scenes/TestComponent.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class SkipMatchComp;
struct EncounterVO;
struct MatchResult;

class TestLeagueAndCup : public TestComponent {
public:
    static constexpr int kTeam = 908;
    static constexpr int kNation = 10042;

    SkipMatchComp* _skiper = nullptr;

    void manualSkip();
    void showLastRound();

protected:
    void start() override;
    void update() override;

private:
    static bool allOver();
    static MatchResult forcedWin(const EncounterVO& match);
    void playLeague(const MatchResult& result, int round);
    void playCup(const MatchResult& result, int cupID);
    Routine manualSkipNextFrame();
};

}  // namespace brv
