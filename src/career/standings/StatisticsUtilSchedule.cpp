// A team's league and cup schedules: played matches from its score lines, coming ones from the
// fixture tables and cup pairings.
#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv {
namespace {

// A played row from the team's score line, home side first.
ScheduleVO playedRow(const SimpleRoundRecords& line) {
    // For an away match of club 5 at club 9, team1 is 9 and the goals are swapped along with the
    // sides. Rounds and the league or cup fields are left to the caller.
    ScheduleVO row;
    row.team1 = line.isHome ? line.myTeam : line.opponentTeam;
    row.team2 = line.isHome ? line.opponentTeam : line.myTeam;
    row.team1Goals = line.isHome ? line.myTeamGoals : line.opponentGoals;
    row.team2Goals = line.isHome ? line.opponentGoals : line.myTeamGoals;
    row.isDone = true;
    return row;
}

// The goals stay 0 and isDone false, which marks the match as still to come.
ScheduleVO comingRow(const EncounterVO& match) {
    ScheduleVO row;
    row.team1 = match.team1;
    row.team2 = match.team2;
    return row;
}

// Null means that the club has no result for the round. The pointer leads into the record's own
// list, so it is valid only while that list is unchanged.
const SimpleRoundRecords* lineOfRound(const TeamStatusVO& record, int round) {
    auto it = std::find_if(record.simpleRoundRecords.begin(), record.simpleRoundRecords.end(),
                           [&](const SimpleRoundRecords& s) { return s.round == round; });
    return it == record.simpleRoundRecords.end() ? nullptr : &*it;
}

}  // namespace

std::vector<ScheduleVO> StatisticsUtil::getLeagueTeamSchedule(int teamID) {
    std::vector<ScheduleVO> rows;
    // Ids from kFirstNationalId up are national teams, which play in no league.
    if (teamID >= TeamVO::kFirstNationalId) {
        log::warn("ask for a national team's league ???");
        return rows;
    }
    std::string index = WorldSimulator::getTeamLeagueIndex(teamID);
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
    const TeamStatusList* teams = career().teamsStatus.find(index);
    if (!league || !teams) return rows;
    auto record = std::find_if(teams->begin(), teams->end(),
                               [&](const auto& t) { return t && t->id == teamID; });
    if (record == teams->end()) return rows;
    for (int week = 1; week <= league->totalRounds; ++week) {
        ScheduleVO row;
        // A stored result goes before the fixture table, so a played week shows its score. A week
        // with neither is skipped.
        if (const SimpleRoundRecords* line = lineOfRound(**record, week)) {
            row = playedRow(*line);
        } else if (auto match = LeagueEncounterUtil::getEncounterVO(teamID, week, index)) {
            row = comingRow(*match);
        } else {
            continue;
        }
        row.round = week;
        row.leagueIndex = index;
        // Both sides need an id; a row with 0 on either side is dropped.
        if (row.team1 != 0 && row.team2 != 0) rows.push_back(row);
    }
    return rows;
}

std::vector<ScheduleVO> StatisticsUtil::getCupTeamSchedule(int teamID, int cupID) {
    std::vector<ScheduleVO> rows;
    for (const auto& cupState : CupSimulator::getCupsOfTeam(teamID)) {
        if (cupState->cupID != cupID) continue;
        const CupVO* cup = CupConfProxy::instance().getCupVO(cupID);
        if (!cup) return rows;
        for (const auto& team : cupState->teamsStatus) {
            if (!team || team->id != teamID) continue;
            for (const SimpleRoundRecords& line : team->simpleRoundRecords) {
                ScheduleVO row = playedRow(line);
                row.cupID = cupID;
                row.cupRound = line.round;
                // Cup rounds are converted to league weeks, so cup rows carry the same calendar as
                // league rows.
                row.round = CupSimulator::getLeagueRoundByCupRound(line.round, *cup);
                rows.push_back(row);
            }
            break;
        }
        int first = cupState->round;
        // Starts at the cup's current round: from round 4 with a length of three, rounds 4, 5 and
        // 6 are asked for. Rounds without a pairing for the team are passed over.
        for (int c = first; c < first + cup->totalRoundsInGroupStage(); ++c) {
            auto match = CupEncounterUtil::getEncounterVO(teamID, c, *cupState);
            if (!match) continue;
            ScheduleVO row = comingRow(*match);
            row.cupID = cupID;
            row.cupRound = c;
            row.round = CupSimulator::getLeagueRoundByCupRound(c, *cup);
            rows.push_back(row);
        }
        // The first state with this cup id settles the result; later ones are not read.
        break;
    }
    return rows;
}

}  // namespace brv
