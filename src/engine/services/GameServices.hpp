#pragma once
// The platform's game services: a signed-in player, leaderboards and achievements, and the
// platform's own screens of them. Every answer arrives later, on the main thread; a provider
// never calls back from inside the call that asked.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brv {

class GameServices {
public:
    // One achievement as the platform knows it: its platform id and how far it is, 0 to 100.
    struct Achievement {
        std::string id;
        double percent = 0.0;
    };
    using Done = std::function<void(bool success)>;
    using Achievements = std::function<void(std::vector<Achievement>)>;

    virtual ~GameServices() = default;

    // Starts signing the local player in; done tells whether the player is now signed in.
    virtual void signIn(Done done) = 0;
    virtual bool signedIn() const = 0;
    // Posts a score to the board; done tells whether the platform took it.
    virtual void submitScore(const std::string& board, int64_t score, Done done) = 0;
    // Reports how far an achievement is, in percent (100: unlocked).
    virtual void reportProgress(const std::string& id, double percent, Done done) = 0;
    virtual void loadAchievements(Achievements done) = 0;
    // Opens the platform's screen of one leaderboard, or of every achievement.
    virtual void showLeaderboard(const std::string& board) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace brv
