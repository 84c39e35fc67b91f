#pragma once
// Reports achievements by the game's keys (AchievementIDS) to the signed-in player's game
// services. Signed out, a report and a count are dropped; the platform's answer is only logged.

#include <string_view>

namespace brv {

class AchievementUtil {
public:
    // Reports the achievement as complete.
    static void unlock(std::string_view id);
    // Reports how far the achievement is, in percent.
    static void ReportAchievement(std::string_view id, float progressPercent);
    // Adds num to a counted achievement and reports its percentage of the target.
    static void increase(std::string_view id, int num);
    // Opens the platform's achievements screen; signed out, signs in first and opens it once
    // that succeeds.
    static void show();

    // 100 x progress / target, at most 100; 0 for a target that is not positive.
    static float percentOf(int progress, int target);
};

}  // namespace brv
