#pragma once
// The inbox rules: after every league and cup round end, at each season change and when a
// career is created, 25 rules are tested in a fixed order and each rule that holds sends its
// mail, unless a mail of that type is in the inbox already. The inbox is emptied at each
// season change, so every type arrives at most once a season. Rewards are coins (mostly a
// multiple of the contract's salary), gems or an item for some rounds. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/HistroyVO.hpp"

namespace brv {

class HandleMailCommand {
public:
    static constexpr int kFreeRounds = 10;  // rounds an item is granted for, unless stated
    static constexpr int kWCConditionItem = 200;
    static constexpr int kWCConditionRounds = 5;
    static constexpr int kFreeShoes = 6;
    static constexpr int kFreeGems = 10;
    static constexpr int kReviewCoins = 300;

    // Works on the loaded career; does nothing without one.
    HandleMailCommand();

    // Runs every rule in order, then saves the career when saveNow.
    void excute(bool saveNow);
    // Appends a mail of that type for the player's club, numbered by its place in the inbox
    // and dated this league week, unless one of that type is there already.
    void sendMail(const std::string& type, int coin, int itemID, int gemNum,
                  int freeRound = kFreeRounds);
    bool isSentBefore(std::string_view type) const;

    // The match being played is a league fixture (a cup match).
    bool isLeague() const;
    bool isCup() const;
    // Runs over the newest league matches of this season at the player's club.
    int continuseWinNum() const;
    int continuseLoseNum() const;
    int continuseGoalNum() const;
    int continuseAssistNum() const;
    int continuseNoGoalAndAssitNum() const;
    // Man-of-the-match awards this season (not a run).
    int starManNum() const;
    // Coins of a cup-end mail: more the further the side got.
    int getCupEndAward(const CupStatusVO& cvo, int myTeam) const;
    // Coins of a mail paid from the salary (a win run, a performance, a title...); 0 for others.
    int salaryAward(std::string_view type) const;

    // The rules, in the order excute tests them.
    void sendJoinWCCondition();
    void sendJoinNationalTeam();
    void sendMailForFreeGems();
    void sendMailForFreeShoes();
    void sendMailForReview();
    void sendMailForHalfChampion();
    void sendMailForTopScorerInOwnTeam();
    void sendMailForHatTrick();
    void sendMailForWin3();
    void sendMailForWin5();
    void sendMailForWin10();
    void sendMailForStarMan5();
    void sendMailForStarMan10();
    void sendMailForStarMan20();
    void sendMailForLose3();
    void sendMailForLose5();
    void sendMailForPoorPerformance();
    void sendMailForGoodPerformance();
    void sendMailForGreatPerformance();
    void sendMailForAmazingPerformance();
    void sendMailForPerfectPerformance();
    void sendMailForBestPlayerOfYear();
    void sendMailForLeagueCupChampion();
    void sendMailForNationCupChampion();
    void sendMailForEndOfCup();

    // Mails no rule sends: free energy in the first season, the wanted-club mail in the
    // transfer window, and every type at once (for trying the inbox).
    void sendMailForFreeEnergy();
    void sendMailForExpectTeam();
    void sendAll();

    // The save slot's finished seasons, read at the start of a run in the weeks of the
    // first-season gifts (weeks 1 and 3), which are the only rules that need it.
    std::vector<HistroyVO> histroy;

private:
    using Condition = std::function<bool(const RoundRecords&)>;

    int streak(const Condition& condition) const;
    // The salary of the contract in force, times a factor, in single precision.
    float salaryTimes(float factor) const;
    int salary() const;
    int leagueRounds() const;
    bool goalOrAssistStreak(int atLeast) const;
    void sendCupChampion(const char* type, int side);
    void sendSalaryMail(const char* type);

    std::shared_ptr<LeagueStatusVO> career_;
};

}  // namespace brv
