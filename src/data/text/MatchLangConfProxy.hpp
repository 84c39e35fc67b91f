#pragma once
// The written commentary of the player's match: per-language tables
// "conf/league/matchLang_<code>" of short lines in 28 categories. A line is picked at random
// and its placeholders filled: "#0#" the attacking team, "#1#" the defending team, "#p#" the
// player. The table of the current language is read on first use and again after each
// language switch.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

class MatchLangConfProxy {
public:
    static constexpr const char* kResourcePrefix = "conf/league/matchLang_";

    static constexpr int ATTACK = 0;
    static constexpr int PRE_SHOOT = 1;
    static constexpr int SHOOT = 2;
    static constexpr int SHOOT_GOAL = 3;
    static constexpr int SHOOT_LOSE = 4;
    static constexpr int PENALTY_SHOOT = 5;
    static constexpr int PENALTY_GOAL = 6;
    static constexpr int PENALTY_LOSE = 7;
    static constexpr int FREEKICK_SHOOT = 8;
    static constexpr int PRE_SHOOT_FOR_PENALTY = 9;
    static constexpr int PRE_SHOOT_FOR_FREEKICK = 10;
    static constexpr int PLAYER_SHOOT_LOSE = 11;
    static constexpr int MATCH_START1 = 12;
    static constexpr int MATCH_START2 = 13;
    static constexpr int FIRST_HALF_END = 14;
    static constexpr int SECOND_HALF_END = 15;
    static constexpr int GOAL = 16;
    static constexpr int CORNOR = 17;
    static constexpr int PASS_SUCESS = 18;
    static constexpr int PASS_FAIL = 19;
    static constexpr int DRIBBLE_SUCESS = 20;
    static constexpr int DRIBBLE_FAIL = 21;
    static constexpr int PRE_DRIBBLE = 22;
    static constexpr int PRE_PASS = 23;
    static constexpr int ET_START = 24;
    static constexpr int ET_END = 25;
    static constexpr int SHEILD = 26;
    static constexpr int MATCH_END = 27;
    static constexpr int kCategoryCount = 28;

    // The element of each category in the table, by category id.
    static constexpr std::array<std::string_view, kCategoryCount> kElements = {
        "attack",
        "preShoot",
        "shoot",
        "shootResultGoal",
        "shootResultLose",
        "penaltyShoot",
        "penaltyGoal",
        "penaltyLose",
        "freekickShoot",
        "preShootForPenalty",
        "preShotForFreeKick",
        "shootResultLoseForPlayer",
        "matchStart1",
        "matchStart2",
        "firstHalfEnd",
        "secondHalfEnd",
        "goal",
        "preShotForCornor",
        "passResultSucess",
        "passResultFail",
        "dribbleResultSucess",
        "dribbleResultFail",
        "preDribble",
        "prePass",
        "EXStart",
        "EXEnd",
        "sheild",
        "matchEnd"};

    static MatchLangConfProxy& instance();
    // Reads the current language's table and follows language switches; use instance().
    MatchLangConfProxy();

    // (Re)reads the table of the current language. A missing or damaged table, or a category
    // without lines, is logged; such a category then gives "".
    void setSource();
    // A random line of the category with the placeholders filled; team ids of 0 or less give
    // an empty name. isPlayerTrigger does not change the line.
    std::string getLang(int type, bool isPlayerTrigger, int attackTeam, int defenceTeam,
                        std::string_view playerName) const;

    // The lines of every category, by category id.
    const std::array<std::vector<std::string>, kCategoryCount>& allLangs() const {
        return allLangs_;
    }

private:
    std::array<std::vector<std::string>, kCategoryCount> allLangs_;
};

}  // namespace brv
