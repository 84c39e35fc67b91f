#pragma once
// The league world of one career: a new career in a save slot, the per-league team tables the
// season works on, a team's current league, the season clock, and the bookings of a week (the
// player's result and the quick results of every other fixture). All state lives in the career
// record; the week's bookings run on the round-end worker's thread while the main thread waits.

#include <string>
#include <vector>

#include "data/career/LeagueStatusVO.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

class WorldSimulator {
public:
    static constexpr char hen = '_';  // between nation id and level in a league index

    // Creates a new career, writes it to the slot and makes that slot current. Refused with a
    // logged warning, before the slot is touched, for a team the table lacks or one without a
    // configured league, an empty player name or a slot outside 0..2. Returns whether the new
    // career was written.
    static bool initLeague(int saveSlotID, int teamID, int myNation,
                           const std::string& myPlayerName);
    // Every club in its initial league, leagues and clubs in the order of the teams table.
    static void initTeamStatus(LeagueStatusVO& vo);
    // A fresh season record: id and league kept, one goal counter per attacker and one assist
    // counter per midfielder of the team.
    static void resetTeamStatusVO(TeamStatusVO& s);
    // Development runs: logs each league whose list does not hold teamNum teams.
    static void checkIsErrorForTeamNum(const LeagueStatusVO& statusVO);

    // The league the team is listed in now, searching its nation's leagues; "" when none.
    static std::string getTeamLeagueIndex(int team);
    static std::string getTeamLeagueIndex(const LeagueStatusVO& vo, int team);
    // The week is past that league's season.
    static bool isSeasonEnd(int round, const std::string& leagueIndex);
    static bool isMySeasonEnd();
    static bool isAllLeagueEnd(int round);
    static void simulateToMyStartRound() {}

    // Books the player's match of the week (nothing for a null result).
    static void handleMyResult(const MatchResult* myMatchResult, int round);
    // Quick-simulates and books every other fixture of the week in every league.
    static void handleRestTeamsResults(int round);
    // One league's results of a week, rebuilt from the score lines, home team first.
    static std::vector<MatchResult> getMatchResults(int round, const std::string& leagueIndex);

    // Season end (career/season): stores the finished season, moves the player to the club of
    // the accepted offer, creates the next year's cups, promotes and relegates, runs the inbox
    // rules and saves. Refused (logged) without an accepted offer.
    static void handleEndOfSeason();
    // Stores the finished season in the slot's history, replacing a record of the same season.
    static void recordMyHistroy();
    // Moves the promoted and relegated clubs by the final tables and resets every season record.
    static void setUpAndDownteams();

    // "month/day/year" of the engine's local date, without leading zeros.
    static std::string localDateText();
};

}  // namespace brv
