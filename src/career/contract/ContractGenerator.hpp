#pragma once
// The terms a club offers the player for one season: richer and more demanding the stronger
// the club is within its initial league and the higher the division it will play in. Makes the
// first contract of a career and every season-end offer. One generator per contract; it reads
// the tables and the career and changes neither.

#include <memory>
#include <string>
#include <string_view>

#include "data/career/ContractVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {

class ContractGenerator {
public:
    // Interpolation parameter of a club playing above its initial division.
    static constexpr float kUpTeamPercent = 0.7f;

    // The contract of club teamID for a season in league nowLeagueIndex; null (logged) for a
    // club or a league the tables lack.
    std::shared_ptr<ContractVO> generate(int teamID, std::string_view nowLeagueIndex);

    // The club plays above (below) its initial division.
    bool isUpTeam() const { return nowLeagueLV < orgLeagueLV; }
    bool isDownTeam() const { return orgLeagueLV < nowLeagueLV; }
    // Whether the generator's club qualifies for a club cup: by its final table place once the
    // whole season is over, else by its strength among the initial clubs of its league.
    bool isTeamWillJoinCupInNextSeason(int team) const;

    // The division level of a league index "nation_level"; 0 for an index without one.
    static int divisionLevel(std::string_view leagueIndex);

    std::shared_ptr<ContractVO> vo;
    TeamsConfigProxy::TeamPtr teamVO;
    int nowLeagueLV = 0;
    int orgLeagueLV = 0;
    int myOrder = 0;
    int totalTeamNum = 0;
    int totalRounds = 0;
    float myOrderPercent = 0.0f;
    float myOrderPercentNow = 0.0f;  // 0 = the richest offer of a division, 1 = the poorest

private:
    void setTeamOrder();
    void setCupOrder();
    void setMoney();
    int positionForCup(int team, const std::string& leagueIndex) const;
};

}  // namespace brv
