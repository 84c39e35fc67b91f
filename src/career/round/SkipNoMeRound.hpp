#pragma once
// Moves the world on through weeks without a match of the player, behind a progress panel:
// due cup rounds inline, league weeks one at a time through the league round-end worker, until
// the player has a match again or every season and cup is over; then it calls back and saves.
// One at a time.

#include <functional>

#include "engine/core/Component.hpp"

namespace brv {

class SkipNoMeRound : public Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kObjectName = "SkipNoMeRound";

    // Refused with a logged error (null) while one exists.
    static SkipNoMeRound* create(Action callBack);
    static SkipNoMeRound* instance() { return _instance; }

    // How far skipping has come, 0..100: the weeks done of those from startRound to
    // maxRounds, truncated; 100 when there is no week left to count.
    static int progressPercent(int round, int startRound, int maxRounds);

    Action callBack;
    int maxRounds = 0;       // the week that counts as 100 %
    bool anyChange = false;  // a week was simulated, so the career must be saved

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void check();
    void simuNextRound();
    void onAllDone();
    void showProgress(int percent);

    static inline SkipNoMeRound* _instance = nullptr;
    int _startRound = 0;
    bool done_ = false;
};

}  // namespace brv
