#pragma once
// Fills the offer list once the league season is over: the player's own club always offers,
// and other clubs get more chances to offer the higher he ranks among the league's scorers.
// The contract list screen runs it whenever it opens; a second run adds nothing.

#include "data/career/LeagueStatusVO.hpp"
#include "data/tables/league/TeamVO.hpp"

namespace brv {

class AddTeamInvitationCommand {
public:
    static constexpr int kDrawnClubs = 10;  // only the most demanding clubs can be drawn
    static constexpr int kAttempts = 5;     // for a player outside the top five scorers

    // Fills the offers of the loaded career and saves it.
    void exucte();
    // Season length of the player's league.
    int totalRounds() const;
    void addOwnTeamContract(LeagueStatusVO& statusVO);
    // One try at an offer from another club; a club in the relegation places makes none.
    void addRandomTeamContract(LeagueStatusVO& statusVO);
    // Club t's offer for the league it will play in next season, with the level bonus and the
    // club's hidden ceilings; nothing when it has offered already. Saves nothing.
    void addContract(LeagueStatusVO& statusVO, const TeamVO& t);
    // The level bonuses on the salary and the fee.
    int getExtraSalary(const LeagueStatusVO& statusVO) const;
    int getExtraTransferFee(const LeagueStatusVO& statusVO) const;

private:
    static int attemptsFor(int scorerOrder);
};

}  // namespace brv
