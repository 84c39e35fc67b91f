#pragma once
// One achievement of the local achievements screen: its key and how far it is, in percent, and
// what the row shows of it (picture, progress of a counted one).

#include <string>

namespace brv {

struct LocalAchievementRow {
    std::string key;  // an AchievementIDS key
    double percent = 0.0;

    bool unlocked() const { return percent >= 100.0; }
    // The picture of the achievement, a path under the assets.
    static std::string picture(const std::string& key);
};

}  // namespace brv
