/*
 * Builds the text key of a nation, such as "nation_7" for id 7, and looks it up with the
 * configured name as the fallback, so a missing translation still gives a readable name.
 */
#include "data/text/NationNames.hpp"

#include "data/tables/league/NationVO.hpp"
#include "data/tables/league/TeamVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"

namespace brv {

std::string NationNames::key(int nationId) { return "nation_" + std::to_string(nationId); }

std::string NationNames::of(const NationVO& nation) {
    return LM::getTextOr(key(nation.id), nation.name);
}

std::string NationNames::ofTeam(const TeamVO& team) {
    if (!team.isNationalTeam()) return team.name;
    // Looked up by the nation's id, but the fallback is the team's own configured name.
    return LM::getTextOr(key(team.nationID), team.name);
}

std::string NationNames::ofTeam(int teamId) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamId);
    return team ? ofTeam(*team) : std::string();
}

}  // namespace brv
