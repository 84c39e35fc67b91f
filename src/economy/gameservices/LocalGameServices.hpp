#pragma once
// Game services without a platform: the local player is always signed in, and achievements and
// best scores are kept in one file of the data folder, written whole to a temporary name and
// renamed. A damaged file is logged, set aside and started afresh. Its screens are the game's
// own, opened through the hooks the application installs.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/GameServices.hpp"

namespace brv {

class LocalGameServices final : public GameServices {
public:
    static constexpr const char* kFileName = "gameservices.json";

    // The screens that show what is kept: every known achievement with its percentage, and one
    // board with the player's best score (none when nothing was posted to it).
    struct Screens {
        std::function<void(std::vector<Achievement>)> achievements;
        std::function<void(const std::string& board, std::optional<int64_t> best)> leaderboard;
    };
    static void installScreens(Screens screens);

    // knownIds: the platform ids of every achievement, in the order the screen lists them.
    LocalGameServices(std::filesystem::path file, std::vector<std::string> knownIds);

    void signIn(Done done) override;
    bool signedIn() const override { return signedIn_; }
    void submitScore(const std::string& board, int64_t score, Done done) override;
    void reportProgress(const std::string& id, double percent, Done done) override;
    void loadAchievements(Achievements done) override;
    void showLeaderboard(const std::string& board) override;
    void showAchievements() override;

    // What is kept: an achievement's percentage (0 when never reported), a board's best.
    double percent(const std::string& id) const;
    std::optional<int64_t> best(const std::string& board) const;
    // Takes what a kept file's text holds, as the file is read at creation; false (logged)
    // and nothing kept when the text is damaged.
    bool readText(std::string_view text);

private:
    void load();
    bool save() const;
    std::vector<Achievement> achievements() const;

    std::filesystem::path file_;
    std::vector<std::string> knownIds_;
    std::map<std::string, double> percent_;
    std::map<std::string, int64_t> best_;
    bool signedIn_ = false;
};

}  // namespace brv
