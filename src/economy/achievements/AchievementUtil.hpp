#pragma once
// Achievements, named by the game's own keys (kPrefix followed by a short name such as
// "hattrick"), reported to the platform's game services of a signed-in player. With no
// services installed, as on a desktop, a report is dropped.

#include <functional>
#include <string>
#include <string_view>

namespace brv {

class AchievementUtil {
public:
    static constexpr std::string_view kPrefix = "com.quorvane.brevantis.achievement.";
    // Receives a full key and the progress in percent (100: complete).
    using Reporter = std::function<void(const std::string& key, int percent)>;

    // The full key of a short name: key("hattrick").
    static std::string key(std::string_view shortName);
    // Reports the achievement as complete.
    static void unlock(const std::string& key);
    // The game services of a signed-in player; an empty reporter drops reports again. The
    // reset of global state forgets it.
    static void install(Reporter reporter);
};

}  // namespace brv
