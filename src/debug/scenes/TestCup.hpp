#pragma once
// Exercises the cup rules on a test career (club 6 of nation 0): on start it lists every cup of
// the year with its entrants' leagues and groups; then keys play and show the cups.
//   G      six rounds, each followed by its results
//   Space  one round and its results
//   S      the club's schedule rows that are not league matches
//   K      the knockout bracket of cup 1
//   T, A   the leading scorers, the leading assisters of cup 1
// A round books a random result (0 to 3 goals a side) of the club's own pairing, quick results
// for the rest, and closes the round with saving. The results show the bracket afterwards.

#include <string>

#include "debug/scenes/TestComponent.hpp"
#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;
class KnockoutView;
struct CupStatusVO;

class TestCup : public TestComponent {
public:
    static constexpr int kTeam = 6;
    static constexpr int kNation = 0;
    static constexpr int kShownCup = 1;
    static constexpr int kRoundsOnG = 6;

    // The bracket opened last, or empty.
    Handle<KnockoutView> _knockoutView;
    // A template drawn beneath each bracket, which has no background of its own, so that the
    // scene's panel does not show through; empty for none.
    std::string bracketBackdrop;

    void nextCupRound();
    void showResults();
    void showKnockout();
    void showSchedule();
    void showTopScorers();
    void showTopAssisters();

protected:
    void start() override;
    void update() override;

private:
    static void listEntrants(const CupStatusVO& cup);
    static void playRound(CupStatusVO& cup, int myTeam);
    static void logResults(const CupStatusVO& cup);

    Handle<GameObject> backdrop_;  // of the bracket opened last
};

}  // namespace brv
