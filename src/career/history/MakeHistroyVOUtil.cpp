/*
 * Builds the history record of a season from the career's status. make copies the league part and
 * the player's data, then addCups appends an entry for each cup the player's side took part in.
 * The player's and team's final orders are worked out at the time of the call, so it has to run
 * while the season's standings are still in place.
 */
#include "career/history/MakeHistroyVOUtil.hpp"

#include "career/cups/CupSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"

namespace brv {

HistroyVO MakeHistroyVOUtil::make(const LeagueStatusVO& statusVO) {
    HistroyVO vo;
    vo.roundRecords = statusVO.records;
    vo.team = statusVO.myTeam;
    vo.leagueIndex = statusVO.myLeagueIndex;
    vo.season = statusVO.season;
    vo.diffculty = statusVO.difficulty;
    vo.playerName = statusVO.myPlayerName;
    vo.assistOrder = StatisticsUtil::assistOrder();
    vo.scorerOrder = StatisticsUtil::scorerOrder();
    vo.teamOrder = StatisticsUtil::teamOrder();
    vo.bestTrainGoals = statusVO.bestTrainGoals;
    vo.finishContract = statusVO.finishContract;
    vo.year = statusVO.year();
    vo.age = statusVO.age();
    // Without a record for the player's team, points keeps its default.
    if (auto mine = statusVO.myTeamStatus()) vo.points = mine->points();
    addCups(statusVO, vo);
    return vo;
}

void MakeHistroyVOUtil::addCups(const LeagueStatusVO& statusVO, HistroyVO& vo) {
    for (const auto& cup : statusVO.cupStatus) {
        if (!cup) continue;
        // The side is asked for each cup, and the entry's orders and team all refer to it, not to
        // myTeam.
        int side = CupSimulator::getMyTeamByCup(*cup);
        // Cups without the player's side are left out; HistoryParser demands first place in each
        // stored cup, so an extra entry could cost the season its title.
        if (!CupSimulator::isTeamJoinedCup(side, *cup)) continue;
        CupHistoryVO record;
        record.cupID = cup->cupID;
        record.order = CupSimulator::getOrder(side, *cup);
        record.playerGoals = cup->playerGoals();
        record.playerAssists = cup->playerAssists();
        record.team = side;
        record.assistOrder = CupSimulator::assistOrder(cup->cupID, side);
        record.goalOrder = CupSimulator::scorerOrder(cup->cupID, side);
        record.playedRounds = static_cast<int>(cup->records.size());
        vo.cupRecords.push_back(record);
    }
}

}  // namespace brv
