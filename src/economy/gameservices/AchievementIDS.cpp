/*
 * Holds the key list and the counted targets in tables built on first use, and turns keys into
 * setting names. progressSetting() and GpgIdMap() put their own text before the same suffix, so
 * progress and platform ids stay apart in the settings store. addProgress() reads the old count
 * through progress() and writes the new one back under the same name.
 */
#include "economy/gameservices/AchievementIDS.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

const std::vector<std::string>& AchievementIDS::all() {
    // A key declared in the header but left out here fails isKey(), so AchievementUtil drops its
    // reports.
    static const std::vector<std::string> keys = {
        achievement_first_contract, achievement_first_goal,         achievement_first_assist,
        achievement_hat_trick,      achievement_freekick_master,    achievement_key_man,
        achievement_unstopable,     achievement_pass_master,        achievement_own_goal,
        achievement_10_star_man,    achievement_nice_boots,         achievement_top_club,
        achievement_loyalty,        achievement_local_hero,         achievement_golden_ball,
        achievement_champion_cup,   achievement_union_cup,          achievement_lib_cup,
        achievement_world_champion, achievement_euro_champion,      achievement_copa_america,
        achievement_asia_champion,  achievement_1000_goals,         achievement_500_assists,
        achievement_20_seasons,     achievement_champions_10_times, achievement_top_scorer_10_times,
        achievement_retirement,
    };
    return keys;
}

bool AchievementIDS::isKey(std::string_view key) {
    const auto& keys = all();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string_view AchievementIDS::suffix(std::string_view key) {
    std::string_view prefix = kPrefix;
    // Text without the prefix comes back whole. The result is a view into the caller's text and
    // must not outlive it.
    if (key.starts_with(prefix)) key.remove_prefix(prefix.size());
    return key;
}

const std::map<std::string, int, std::less<>>& AchievementIDS::CountDictionary() {
    static const std::map<std::string, int, std::less<>> targets = {
        {achievement_1000_goals, 1000},       {achievement_20_seasons, 20},
        {achievement_champions_10_times, 10}, {achievement_top_scorer_10_times, 10},
        {achievement_500_assists, 500},
    };
    return targets;
}

std::optional<int> AchievementIDS::target(std::string_view key) {
    const auto& targets = CountDictionary();
    auto it = targets.find(key);
    if (it == targets.end()) return std::nullopt;
    return it->second;
}

std::string AchievementIDS::progressSetting(std::string_view key) {
    // The count of achievement_1000_goals is kept under achievementProgress.1000goals; with a
    // changed suffix, progress already saved would no longer be found.
    return "achievementProgress." + std::string(suffix(key));
}

int AchievementIDS::progress(std::string_view key) {
    // A negative stored value reads as 0.
    return std::max(0, Engine::current().settings().getInt(progressSetting(key), 0));
}

int AchievementIDS::addProgress(std::string_view key, int num) {
    // Saturates instead of wrapping: a career can never count past a 32-bit total anyway.
    int64_t sum = static_cast<int64_t>(progress(key)) + std::max(0, num);
    // With 2147483640 kept and num 10, the 64-bit sum 2147483650 is cut to 2147483647. A negative
    // num adds nothing.
    int now = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    Settings& settings = Engine::current().settings();
    settings.setInt(progressSetting(key), now);
    settings.save();
    return now;
}

std::string AchievementIDS::GpgIdMap(std::string_view key) {
    std::string setting = "gameServices.achievement." + std::string(suffix(key));
    return Engine::current().settings().getString(setting, std::string(key));
}

}  // namespace brv
