#pragma once
// The player's own name and players for the club he chose, shown in place of the configured
// ones.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

namespace brv {

struct CustomTeamVO {
    int teamID = 0;  // the configured club it replaces; 0 = none
    std::string name;
    int kit = 0;
    std::vector<std::string> attackPlayers;
    std::vector<std::string> middlePlayers;

    bool operator==(const CustomTeamVO&) const = default;

    template <class Archive>
    void serialize(Archive& ar) {
        ar(teamID, name, kit, attackPlayers, middlePlayers);
    }
};

}  // namespace brv
