#pragma once
// The game's achievement keys and what the platform knows them by. Each key's text is also its
// identifier on the iOS game services; the Android identifier of each key is a setting
// ("gameServices.achievement." and the key's suffix), the key itself when unset. Five keys are
// counted: their progress is kept in the settings store, so it grows across launches.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

class AchievementIDS {
public:
    static constexpr const char* kPrefix = "com.quorvane.brevantis.achievement.";
#define BRV_ACHIEVEMENT(name, suffix) \
    static constexpr const char* name = "com.quorvane.brevantis.achievement." suffix;
    BRV_ACHIEVEMENT(achievement_first_contract, "firstcontact")
    BRV_ACHIEVEMENT(achievement_hat_trick, "hattrick")
    BRV_ACHIEVEMENT(achievement_first_goal, "firstgoal")
    BRV_ACHIEVEMENT(achievement_first_assist, "firstassist")
    BRV_ACHIEVEMENT(achievement_freekick_master, "freekickmaster")
    BRV_ACHIEVEMENT(achievement_top_club, "topclub")
    BRV_ACHIEVEMENT(achievement_top_scorer_10_times, "topscorer10times")
    BRV_ACHIEVEMENT(achievement_key_man, "keyman")
    BRV_ACHIEVEMENT(achievement_loyalty, "loyalty")
    BRV_ACHIEVEMENT(achievement_1000_goals, "1000goals")
    BRV_ACHIEVEMENT(achievement_20_seasons, "20seasons")
    BRV_ACHIEVEMENT(achievement_champions_10_times, "champions10times")
    BRV_ACHIEVEMENT(achievement_500_assists, "500assists")
    BRV_ACHIEVEMENT(achievement_unstopable, "unstopable")
    BRV_ACHIEVEMENT(achievement_own_goal, "owngoal")
    BRV_ACHIEVEMENT(achievement_nice_boots, "nicekit")
    BRV_ACHIEVEMENT(achievement_10_star_man, "starman")
    BRV_ACHIEVEMENT(achievement_local_hero, "localhero")
    BRV_ACHIEVEMENT(achievement_retirement, "retirement")
    BRV_ACHIEVEMENT(achievement_pass_master, "passmaster")
    BRV_ACHIEVEMENT(achievement_golden_ball, "goldenball")
    BRV_ACHIEVEMENT(achievement_champion_cup, "championcup")
    BRV_ACHIEVEMENT(achievement_union_cup, "unioncup")
    BRV_ACHIEVEMENT(achievement_world_champion, "worldchampion")
    BRV_ACHIEVEMENT(achievement_euro_champion, "eurochampion")
    BRV_ACHIEVEMENT(achievement_asia_champion, "asiachampion")
    BRV_ACHIEVEMENT(achievement_copa_america, "copaamerica")
    BRV_ACHIEVEMENT(achievement_lib_cup, "libertadores")
#undef BRV_ACHIEVEMENT

    // Every key, in the order the achievements screen lists them.
    static const std::vector<std::string>& all();
    static bool isKey(std::string_view key);
    // The key without kPrefix ("hattrick"): names its texts and its settings.
    static std::string_view suffix(std::string_view key);

    // The target of each counted achievement.
    static const std::map<std::string, int, std::less<>>& CountDictionary();
    static std::optional<int> target(std::string_view key);

    // Progress of a counted achievement (0 before the first step), and adding to it; the new
    // progress is saved at once.
    static int progress(std::string_view key);
    static int addProgress(std::string_view key, int num);

    // The key's identifier on the Android game services.
    static std::string GpgIdMap(std::string_view key);

private:
    static std::string progressSetting(std::string_view key);
};

}  // namespace brv
