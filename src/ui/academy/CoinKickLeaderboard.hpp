#pragma once
// The coin kick's leaderboard as the coin-kick and result screens reach it: the platform's game
// services, or null after a logged warning when the platform has none. A signed-out player gets
// the sign-in prompt instead, and a toast once a sign-in worked.

#include <functional>

namespace brv {

class Component;
class ConnectGPlayWait;
class GPlayService;

class CoinKickLeaderboard {
public:
    static GPlayService* services();
    // The signed-in player's services, or null: without services after the warning, signed out
    // after opening the prompt, waited on for screen.
    static GPlayService* signedIn(Component& screen, ConnectGPlayWait& wait);
    // Shows the leaderboard.
    static void show(Component& screen, ConnectGPlayWait& wait);
    // Posts the run's goals; a toast tells the platform's answer, which answered then hears
    // (success or not). False when nothing was posted.
    static bool upload(Component& screen, ConnectGPlayWait& wait, int goals,
                       std::function<void(bool)> answered = nullptr);
};

}  // namespace brv
