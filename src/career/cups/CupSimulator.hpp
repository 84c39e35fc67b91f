#pragma once
// The cups of a career year: the calendar that places cup rounds in league weeks, the draw at
// the start of the year, the recording of results, the group tables and the rule that decides
// a knockout tie, the close of each round, and the read-only questions the screens, the
// schedules, the history and the inbox ask about a cup.
//
// A knockout tie is scored per side as all goals x 100 + away goals over the tie's matches
// (both legs in a two-leg cup); a higher score goes through, and a tie that must be decided and
// is still level goes to the smaller team id. In a single match the second-named side is the
// visitor, so a level single match with goals goes to it.
//
// Everything is static and works on the loaded career (CookieForLeague). The recording steps
// run on the cup round-end worker while the main thread waits; closing a round runs on the
// main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "career/standings/PlayerAssitVO.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/match/MatchResult.hpp"

namespace brv {

struct CupVO;
struct LeagueStatusVO;

class CupSimulator {
public:
    using TeamList = std::vector<std::shared_ptr<TeamStatusVO>>;
    using CupList = std::vector<std::shared_ptr<CupStatusVO>>;

    // Group index to letter.
    static const std::array<std::string, 8> teamGroupNames;

    // Placing codes of getOrder.
    static constexpr int kNotIn = 0;
    static constexpr int kChampion = 1;
    static constexpr int kRunnerUp = 2;
    static constexpr int kThird = 3;
    static constexpr int kFourth = 4;

    // --- Calendar and lists -------------------------------------------------------------

    // The cup round scheduled in that league week; 0 when none.
    static int getCupRoundByLeagueRound(int leagueRound, const CupVO& cvo);
    // The league week of a cup round; 0 when it is not scheduled.
    static int getLeagueRoundByCupRound(int cupRound, const CupVO& cvo);
    // The league week of the player's next cup match in any running cup; 0 when none.
    static int getMyNextCupsLeagueRound();
    // The list a round reads, chosen by the number of teams in it: the group list, the last
    // sixteen, eight, four, the third-place pair or the final pair. It is the cup's own list
    // (appending changes the cup); null once fewer than two teams are left.
    static std::vector<KnokoutTeam>* getTeamsInRound(int round, CupStatusVO& cupVO);
    static const std::vector<KnokoutTeam>* getTeamsInRound(int round, const CupStatusVO& cupVO);
    // A knockout round that is a single match or a first leg (false in the group stage).
    static bool isFirstRoundInKnouts(int round, const CupStatusVO& cupVO);
    // A second leg: rounds 8, 10 and 12 of a two-leg cup.
    static bool isSecondRoundInKnouts(int round, const CupStatusVO& cupVO);

    // --- The year's cups, entrants and the draw -------------------------------------------

    // Replaces the career's cups by those that run this year, with their entrants drawn into
    // groups. Club cups read the league tables, so it runs before promotion and relegation.
    static void initCup();

    // --- Results, group tables and advancement --------------------------------------------

    // Records the player's own cup match (the player's side is the national team in a
    // national cup) and his figures; a null result does nothing.
    static void handleMyResult(const MatchResult* myMatchResult, CupStatusVO& statusVO);
    // Quick results for every other pairing of that round of the running cup.
    static void handleRestTeamsResults(int cupRound, int cupID);
    // Closes the current round: qualified teams move on, the round counter advances, the inbox
    // rules run, and the career is saved when asked.
    static void handleEndOfRound(CupStatusVO& cupVO, bool saveNow);

    // The tie after that round: -1 team1 through, 1 team2 through, 0 level (never 0 with
    // forceWin, which puts the smaller id through).
    static int getKnockoutResultOf2Teams(int team1, int team2, int round,
                                         const CupStatusVO& statusVO, bool forceWin);
    // For the player's match just played and not yet recorded: -1 or 1 for the side through,
    // 0 when the tie is level and needs extra time.
    static int getResultOf2Teams(const EncounterVO& evo, const MatchResult& result);
    // The tie's aggregate goals (both legs), for display.
    static MatchResult getAggMatchResult(int team1, int team2, int round,
                                         const CupStatusVO& statusVO);
    // The head-to-head over the group-stage meetings, scored like a knockout tie.
    static int getGroupStageResultOf2Teams(int team1, int team2, const CupStatusVO& statusVO,
                                           bool forceWin);

    // The team's group index; -1 when it is not in the group list.
    static int getTeamGroup(int team, const CupStatusVO& statusVO);
    // "A".."H"; empty for a team without a group.
    static std::string getTeamGroupName(int team, const CupStatusVO& statusVO);
    // The live entrant records of a group, in draw order.
    static TeamList getTeamsOfGroup(int group, const CupStatusVO& statusVO);
    // A group-table line from the team's group matches only; null for a team not in the cup.
    static std::shared_ptr<TeamStatusVO> getGroupStageTeamStatusVO(int team,
                                                                   const CupStatusVO& statusVO);
    static TeamList getGroupStageTeams(int group, const CupStatusVO& statusVO, bool sort);
    // Points, goal difference, goals, then the player's side; otherwise draw order.
    static void sortTeamsInGroupStage(TeamList& list, const CupStatusVO& statusVO);
    // 1-based place in the sorted group table; 0 for a team not in the cup.
    static int getTeamOrderInGroupStage(int team, const CupStatusVO& statusVO);

    // --- Queries ----------------------------------------------------------------------------

    static std::shared_ptr<CupStatusVO> getCupStatusVO(int id);
    // The national team in a national cup (0 while not called up), else the club.
    static int getMyTeamByCup(const CupStatusVO& cvo);
    // The first running cup of that id in which the player's club or national team plays.
    static std::shared_ptr<CupStatusVO> myCupStatus(int cupID);
    // The player's national team's or club's record in the first such cup that has one.
    static std::shared_ptr<TeamStatusVO> myTeamStatus(int cupID);
    static bool isTeamJoinedCup(int team, const CupStatusVO& cvo);
    static CupList getAllJoinedCups(int team);
    static CupList getCupsOfTeam(int team) { return getAllJoinedCups(team); }
    static std::shared_ptr<CupStatusVO> getCupOfTeam(int cupID, int team);

    // Over, or the team has no next pairing in it.
    static bool isCupEndForTeam(int team, int cupID);
    static bool isTeamOutInCup(int team, const CupStatusVO& vo);
    // No running cup is still scheduled at or after the current league week.
    static bool isAllCupEnd();
    // No running cup still has a pairing for the player's side.
    static bool isAllMyCupEnd();

    // The played matches of a round, once each, from the home side.
    static std::vector<MatchResult> getMatchResults(int round, const CupStatusVO& cvo);
    // team1's record of that round against team2, seen from team1; nothing when none.
    static std::optional<MatchResult> getKnokoutResult(int round, int team1, int team2,
                                                       const CupStatusVO& cvo);

    static std::vector<PlayerScoreVO> getTopScores(int cupID, bool sort);
    static std::vector<PlayerAssitVO> getTopAssisters(int cupID, bool sort);
    static bool isTopScorer(int cupID);
    static bool isTopAssister(int cupID);
    // 0 when the team is not in the cup; the player's 1-based place, -1 when unlisted.
    static int scorerOrder(int cupID, int team);
    static int assistOrder(int cupID, int team);

    // The winner of the final; 0 while the cup runs or without finalists.
    static int getCupChampion(const CupStatusVO& vo);
    // 0 not in, 1 champion, 2 runner-up, 3 third, 4 semi-final, 8 quarter-final, 16 last
    // sixteen (group stage of a 16-team cup), 32 group stage of a 32-team cup.
    static int getOrder(int myTeam, const CupStatusVO& cvo);
    static std::string getOrderName(int order);
    // The localised name of a round; ignoreRound names both legs of a tie alike.
    static std::string getRoundName(const CupStatusVO& vo, int round, bool ignoreRound);

private:
    static LeagueStatusVO* career();
    static std::shared_ptr<TeamStatusVO> teamStatus(int team, const CupStatusVO& cvo);
    static std::vector<KnokoutTeam>* groupList(CupStatusVO& cvo);
    static const std::vector<KnokoutTeam>* groupList(const CupStatusVO& cvo);
    static bool canDrawInRound(const CupVO& cup, int round);
    static void moveGroupWinners(CupStatusVO& cupVO, const CupVO& cup);
    static void moveSemiFinalists(CupStatusVO& cupVO, const CupVO& cup);
    static void moveTieWinners(CupStatusVO& cupVO, const CupVO& cup);
    // all goals x 100 + away goals of side's matches against opponent in rounds first..last.
    static int tieScore(const TeamStatusVO& side, int opponent, int first, int last);
    static int compareTie(int team1, int team2, int first, int last, const CupStatusVO& vo,
                          bool forceWin);
};

}  // namespace brv
