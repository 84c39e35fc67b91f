#pragma once
// Times the quick results: on a test career (club 6 of nation 1, national team 10000), two
// seconds of game time after start, every first-round fixture of every league without the
// player's club gets a quick result booked into the league records, and the real seconds that
// took are logged as a number.

#include "debug/scenes/TestComponent.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class TestQuickSim : public TestComponent {
public:
    static constexpr int kTeam = 6;
    static constexpr int kNation = 1;
    static constexpr int kNationalTeam = 10000;
    static constexpr float kDelaySeconds = 2.0f;  // game time

    // Books the first round of every league but the player's own fixture; returns the real
    // seconds it took.
    static double simulateFirstRound();

protected:
    void start() override;

private:
    Routine simulateLater();
};

}  // namespace brv
