#pragma once
// One configured team: a club (ids 1..9999) or a national team (ids above 9999, the same id as
// its nation), with its strength, kit and the names the match commentary uses.

#include <string>
#include <vector>

namespace brv {

struct TeamVO {
    static constexpr int kFirstNationalId = 10000;
    static constexpr float kMinAbility = 20.0f;  // quick results count strength within 20..99
    static constexpr float kMaxAbility = 99.0f;

    int id = 0;
    std::string name;              // short display name ("nick" of the table)
    int forceNeedPlayerLevel = 0;  // level a player needs to join; 0 or less = from the league
    int star = 0;                  // star rating, 0..10
    std::string fullName;
    std::string nick;
    float ability = 0.0f;
    int abilityOrder = 0;  // rank by strength within the initial league, 1 = strongest
    std::vector<std::string> attackPlayers;
    std::vector<std::string> middlePlayers;
    int kit = 0;
    int nationID = 0;
    int group2018 = 0;            // 1-based group in the 2018 world cup; 0 = not in it
    std::string initLeagueIndex;  // the league a club starts in; empty for national teams

    bool isNationalTeam() const { return id >= kFirstNationalId; }
    float clampledAblity() const;
    std::string kitIcon() const { return "kits/" + std::to_string(kit); }
    // The player level a club asks for: the table's value when set, else from the club's rank
    // in its initial league: 70 (strongest) to 35 (weakest) at the top level, 34 to 7 in the
    // middle one, 1 in a bottom division.
    int needPlayerLevel() const;
    // A copy with its own player lists.
    TeamVO clone() const { return *this; }
};

}  // namespace brv
