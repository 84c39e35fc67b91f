#pragma once
// League tables, scorer and assister lists of the current career, computed on demand from the
// teams' season records (nothing here is stored), with the player's skill-point budget, the
// transfer-window test, the schedules of a team, the player's career totals and market value.
// On ties the player's club, and in player lists his national team, rank first. Main thread
// only.

#include <string>
#include <vector>

#include "career/standings/PlayerAssitVO.hpp"
#include "career/standings/PlayerScoreVO.hpp"
#include "career/standings/ScheduleVO.hpp"
#include "career/standings/TotalLeagueRecordInfo.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/HistroyVO.hpp"
#include "data/tables/league/LeagueVO.hpp"
#include "data/tables/league/TeamVO.hpp"

namespace brv {

class StatisticsUtil {
public:
    // --- Tables -------------------------------------------------------------------------
    // A new list of the league's records (shared, not copied), best first: points, then goal
    // difference, then the player's club among clubs level on both. Empty for an unknown league.
    static TeamStatusList getSortedTeams(const std::string& leagueIndex);
    // The league's records by configured team strength, strongest first.
    static TeamStatusList getSortedTeamsByAbility(const std::string& leagueIndex);
    // 1-based place of the team in the table; without a table, its current league's is used.
    // 1 when the team is not in it.
    static int getTeamOrder(int teamID, const TeamStatusList* sortedTeams = nullptr);
    // The player's club's place in the table of its league; 1 when not found.
    static int teamOrder();
    // Whether the team stands in a promotion (relegation) place of its current league now;
    // never in a league without a league above (below).
    static bool isInUpgrade(int team, const TeamStatusList* sortedTeams = nullptr);
    static bool isInDegrade(int team, const TeamStatusList* sortedTeams = nullptr);

    // --- Scorers and assisters ----------------------------------------------------------
    // The league's computer scorers and, in the player's league once he has scored, the player.
    static std::vector<PlayerScoreVO> getTopScores(const std::string& leagueIndex, bool sort);
    // Most goals first; on equal goals the player's club and national team first.
    static void sortPlayerByGoals(std::vector<PlayerScoreVO>& list);
    // The player shares the first place of his league's scorers.
    static bool isTopScorer();
    // The player's 1-based place among his league's scorers; -1 when not listed.
    static int scorerOrder();
    static std::vector<PlayerAssitVO> getTopAssister(const std::string& leagueIndex, bool sort);
    static void sortPlayerByAssits(std::vector<PlayerAssitVO>& list);
    static int assistOrder();
    // The player has league goals this season and more than each computer attacker of his club.
    static bool isTopScorerInTeam();

    // --- Skills and calendar ------------------------------------------------------------
    static int totalSkills();
    // Points still to assign: one per level above 1, less one per 5 assigned skill points.
    static int enableSkills();
    static bool isSKillFull();
    // The last five weeks of the player's league season (from totalRounds - 5 on).
    static bool isTransferOpen(int round);
    static int myLeaguetotalRounds();

    // --- Teams and schedules -----------------------------------------------------------
    using TeamList = std::vector<std::shared_ptr<const TeamVO>>;
    // The configured records of the league's current clubs, in its list order.
    static TeamList getTeamList(const std::string& leagueIndex);
    // The same for every league, in the career's league order.
    static TeamList getAllTeamList();
    // The club's played and coming league matches, week by week; empty (and a warning) for a
    // national team.
    static std::vector<ScheduleVO> getLeagueTeamSchedule(int teamID);
    // The team's played matches in a running cup, then its pairings of the coming rounds of one
    // stage (three, or six in a two-leg cup).
    static std::vector<ScheduleVO> getCupTeamSchedule(int teamID, int cupID);

    // --- Career --------------------------------------------------------------------------
    // Sums over the stored seasons and, unless the player has retired, the running one.
    static TotalLeagueRecordInfo getTotalRecordInfo();
    // 157,080 for a new career up to 300,000,000, from goals, assists, matches, league places
    // and cup placings weighted by difficulty.
    static int getMarketValue();
    // The market-value points of one stored season (league place and cups included).
    static int seasonValuePoints(const HistroyVO& season);

    // --- This season's titles -------------------------------------------------------------
    static float playerAccurate();
    static bool isFreeKicker();
    static bool isPerfectForward();
    static bool haveHatTrick();
    static bool haveKeyGoal();
    // The player's club (national team) has won a running club (national) cup.
    static bool isLeagueCupChampion();
    static bool isNationalCupChampion();

private:
    // The stored seasons of the slot and, unless retired, a record of the running season.
    static std::vector<HistroyVO> careerSeasons(bool& withRunning);
    static int cupValuePoints(const CupHistoryVO& cup);
    static bool isCupChampion(bool national);
    static HistroyVO runningSeason();
    static const LeagueStatusVO& career();
    // 0-based place in the table, or -1; computes the team's league table when none is given.
    static int placeIn(int team, const TeamStatusList* sortedTeams, std::string& league);
    static const LeagueVO* linkedLeague(int team, const TeamStatusList* sortedTeams,
                                        std::string LeagueVO::*link, int& place);
    template <class Entry>
    static void sortByValue(std::vector<Entry>& list, int Entry::*value);
};

}  // namespace brv
