#pragma once
// The coin kick's leaderboard as the coin-kick and result screens reach it: the platform's game
// services, or null after a logged warning when the platform has none. Signing in comes first.

namespace brv {

class GPlayService;

class CoinKickLeaderboard {
public:
    static GPlayService* services();
    // Shows the leaderboard; asks the user to sign in first when not signed in.
    static void show();
};

}  // namespace brv
