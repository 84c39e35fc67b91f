#pragma once
// Reports achievements to the platform's game services.
// TODO: the game services themselves; until they exist an unlock is only kept in order here.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

class AchievementUtil {
public:
    static constexpr std::string_view kOwnGoal = "achievement_own_goal";

    static void unlock(std::string_view key) { unlocked().emplace_back(key); }
    // TODO: shows the platform's achievements page; nothing to show until the services exist.
    static void show() {}
    static std::vector<std::string>& unlocked() {
        static std::vector<std::string> keys;
        return keys;
    }
    // TODO: counted achievements; until the game services exist the steps are only summed here.
    static void increase(std::string_view key, int steps) {
        increased()[std::string(key)] += steps;
    }
    static std::map<std::string, int, std::less<>>& increased() {
        static std::map<std::string, int, std::less<>> steps;
        return steps;
    }
};

}  // namespace brv
