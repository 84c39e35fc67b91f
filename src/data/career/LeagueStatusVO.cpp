/*
 * Derives the player's totals, his club's record and the season's end from the career's fields,
 * and makes the deep copy used for saving.
 */
#include "data/career/LeagueStatusVO.hpp"

#include "data/career/RoundRecordsSums.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv {

int LeagueStatusVO::playerGoals() const { return sumGoals(records); }
int LeagueStatusVO::playerAssists() const { return sumAssists(records); }

std::shared_ptr<TeamStatusVO> LeagueStatusVO::myTeamStatus() const {
    const TeamStatusList* league = teamsStatus.find(myLeagueIndex);
    if (!league) return nullptr;
    for (const auto& team : *league)
        if (team && team->id == myTeam) return team;
    return nullptr;
}

bool LeagueStatusVO::isAllSeasonEnd() const {
    // If the longest season has 38 rounds, this turns true at round 39.
    return round >= LeagueConfProxy::instance().maxRounds() + 1;
}

std::shared_ptr<LeagueStatusVO> LeagueStatusVO::snapshot() const {
    auto copy = std::make_shared<LeagueStatusVO>(*this);
    // One cloner serves the whole copy, so an offer held in two fields stays one record.
    RecordCloner clone;
    copy->cloneRefs(clone);
    return copy;
}

void LeagueStatusVO::cloneRefs(RecordCloner& clone) {
    // Until replaced here, the copy's pointers lead to the original's records; a new shared_ptr
    // field needs its line too.
    skill = clone(skill);
    clone.all(cupStatus);
    for (auto& [index, teams] : teamsStatus) clone.all(teams);
    customTeamVO = clone(customTeamVO);
    clone.all(pendingContracts);
    clone.all(mails);
    myContract = clone(myContract);
    nextContract = clone(nextContract);
    clone.all(boughtItems);
}

}  // namespace brv
