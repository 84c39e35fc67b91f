/*
 * Decides which mails the career's inbox receives and what each one pays. excute runs the rules
 * one after another; a rule reads the career, the fixture held by LeagueSession or the cup state,
 * and ends in sendMail, which drops a type that is already there. That check is what lets many
 * rules use conditions that stay true for weeks. Run and hat-trick rules read career_->records
 * with the newest match last, so a match has to be booked before the rules run. Many rules use
 * career_ without a null test and rely on the one at the top of excute.
 */
#include "career/mail/HandleMailCommand.hpp"

#include <algorithm>

#include "base/math/Rounding.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/history/HistoryParser.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/Cookie.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/Engine.hpp"

namespace brv {
namespace {
constexpr int kFirstYear = 2017;
constexpr int kWCConditionWeek = 8;
constexpr int kFreeShoesWeek = 3;
constexpr int kReviewCoinsNeeded = 50;
constexpr int kReviewEnergyNeeded = 3;
constexpr int kReviewWeek = 6;
constexpr int kLoseMailFromPlace = 4;  // no consolation for a club in the top three
constexpr int kWinPoints = 3;

// The coins of the salary-paid mails: a factor of the salary, rounded to the nearest (halves to
// even) or with the fraction dropped.
struct SalaryAward {
    const char* type;
    float factor;
    bool nearest;
};
// A mail sent through sendSalaryMail needs a row here; a type without one is sent with 0 coins.
constexpr SalaryAward kSalaryAwards[] = {
    {MailVO::CLUB_HALF_CHAMPION, 1.0f, false},
    {MailVO::CLUB_OWN_SCORER, 1.0f, false},
    {MailVO::CLUB_HAT_TRICK, 1.0f, false},
    {MailVO::CLUB_WIN_3, 1.0f, false},
    {MailVO::CLUB_WIN_5, 1.5f, false},
    {MailVO::CLUB_WIN_10, 2.0f, false},
    {MailVO::CLUB_POOR_PERFORMENCE, 1.0f, false},
    {MailVO::CLUB_GOOD_PERFORMENCE, 1.2f, true},
    {MailVO::CLUB_GREAT_PERFORMENCE, 1.5f, true},
    {MailVO::CLUB_AMAZING_PERFORMENCE, 1.8f, true},
    {MailVO::CLUB_PERFECT_PERFORMENCE, 2.0f, false},
    {MailVO::CLUB_STAR_MAN_5, 1.0f, false},
    {MailVO::CLUB_STAR_MAN_10, 1.5f, true},
    {MailVO::CLUB_STAR_MAN_20, 2.0f, false},
    {MailVO::BEST_PLAYER, 5.0f, false},
};

// Null when there is no session or it holds no fixture. The pointer leads into the session's own
// data, so use it at once and do not store it.
const EncounterVO* sessionEncounter() {
    if (!LeagueSession::hasInstance()) return nullptr;
    const auto& evo = LeagueSession::instance().evo();
    return evo ? &*evo : nullptr;
}
}  // namespace

// The career is fetched once and shared. A command kept while another career is loaded would go on
// working on the old one, so make a new command for each run.
HandleMailCommand::HandleMailCommand() : career_(CookieForLeague::currentLeagueData()) {}

void HandleMailCommand::excute(bool saveNow) {
    if (!career_) return;
    // The season history and the review flag live in the settings store; without an engine
    // (rules run alone) there is none, and the rules that read it cannot be judged. The
    // history is decoded only in the weeks whose gifts depend on it: a long career's history
    // is large, and this runs at every round end.
    const bool haveStore = Engine::currentOrNull() != nullptr;
    // Outside weeks 1 and 3 the list stays empty even for a long career, so emptiness means no
    // finished season only in those weeks. A new rule that reads it must add its week to the
    // condition below.
    histroy.clear();
    if (haveStore && (career_->round == 1 || career_->round == kFreeShoesWeek))
        histroy =
            CookieForHistory::getHistory(career_->saveSlotID).value_or(std::vector<HistroyVO>{});
    sendJoinWCCondition();
    sendJoinNationalTeam();
    if (haveStore) {
        sendMailForFreeGems();
        sendMailForFreeShoes();
        sendMailForReview();
    }
    sendMailForHalfChampion();
    sendMailForTopScorerInOwnTeam();
    sendMailForHatTrick();
    sendMailForWin3();
    sendMailForWin5();
    sendMailForWin10();
    sendMailForStarMan5();
    sendMailForStarMan10();
    sendMailForStarMan20();
    sendMailForLose3();
    sendMailForLose5();
    sendMailForPoorPerformance();
    sendMailForGoodPerformance();
    sendMailForGreatPerformance();
    sendMailForAmazingPerformance();
    sendMailForPerfectPerformance();
    sendMailForBestPlayerOfYear();
    sendMailForLeagueCupChampion();
    sendMailForNationCupChampion();
    sendMailForEndOfCup();
    // One save after the last rule covers all mails of the run.
    if (saveNow) CookieForLeague::saveCurrentLeague();
}

void HandleMailCommand::sendMail(const std::string& type, int coin, int itemID, int gemNum,
                                 int freeRound) {
    // The first mail of a type stands: a second hat trick while the first mail is still in the
    // inbox adds nothing and leaves the coins unchanged.
    if (!career_ || isSentBefore(type)) return;
    auto mail = std::make_shared<MailVO>();
    mail->type = type;
    mail->awardCoins = coin;
    mail->awardGems = gemNum;
    mail->itemID = itemID;
    mail->freeRound = freeRound;
    mail->team = career_->myTeam;
    mail->id = static_cast<int>(career_->mails.size());
    mail->startRound = career_->round;
    career_->mails.push_back(mail);
}

bool HandleMailCommand::isSentBefore(std::string_view type) const {
    return career_ && std::any_of(career_->mails.begin(), career_->mails.end(),
                                  [type](const auto& m) { return m && m->type == type; });
}

// Without a fixture both this and isCup are false, so rules of either kind stay silent.
bool HandleMailCommand::isLeague() const {
    const EncounterVO* evo = sessionEncounter();
    return evo && evo->isLeague();
}

bool HandleMailCommand::isCup() const {
    const EncounterVO* evo = sessionEncounter();
    return evo && evo->isCup();
}

// --- Runs and counts ------------------------------------------------------------------

int HandleMailCommand::streak(const Condition& condition) const {
    if (!career_) return 0;
    int count = 0;
    // Counts back from the newest match and stops at the first one that fails the condition or was
    // played for another club, so a transfer starts every run afresh. Points of 3, 0, 3, 3 in
    // playing order make a winning run of 2; no matches make 0.
    for (auto it = career_->records.rbegin(); it != career_->records.rend(); ++it) {
        if (!condition(*it) || it->myTeam != career_->myTeam) break;
        ++count;
    }
    return count;
}

int HandleMailCommand::continuseWinNum() const {
    return streak([](const RoundRecords& r) { return r.points == kWinPoints; });
}
int HandleMailCommand::continuseLoseNum() const {
    return streak([](const RoundRecords& r) { return r.points == 0; });
}
int HandleMailCommand::continuseGoalNum() const {
    return streak([](const RoundRecords& r) { return r.playerGoals > 0; });
}
int HandleMailCommand::continuseAssistNum() const {
    return streak([](const RoundRecords& r) { return r.assist > 0; });
}
int HandleMailCommand::continuseNoGoalAndAssitNum() const {
    return streak([](const RoundRecords& r) { return r.playerGoals == 0 && r.assist == 0; });
}

int HandleMailCommand::starManNum() const {
    if (!career_) return 0;
    // Unlike the runs, this goes through the whole list without looking at the club, so awards won
    // before a transfer count too.
    return static_cast<int>(std::count_if(career_->records.begin(), career_->records.end(),
                                          [](const RoundRecords& r) { return r.isStarMan; }));
}

int HandleMailCommand::salary() const {
    // Without a contract the salary is 0; the salary mails still go out then, with no coins.
    return career_ && career_->myContract ? career_->myContract->salary : 0;
}

float HandleMailCommand::salaryTimes(float factor) const {
    // The single-precision product matters where callers round up: 0.8f times 100 is exactly 80 as
    // a float, but the same factor multiplied in double gives about 80.000001, which would round
    // up to 81.
    return factor * static_cast<float>(salary());
}

int HandleMailCommand::leagueRounds() const {
    const LeagueVO* league =
        career_ ? LeagueConfProxy::instance().getLeagueVOByIndex(career_->myLeagueIndex) : nullptr;
    // An unknown league gives 0 rounds, which the half-season rules then halve to week 0.
    return league ? league->totalRounds : 0;
}

int HandleMailCommand::salaryAward(std::string_view type) const {
    for (const SalaryAward& award : kSalaryAwards) {
        // The parameter is a string_view, so this compares the text and not the addresses.
        if (award.type != type) continue;
        float coins = salaryTimes(award.factor);
        // With a salary of 105 and a factor of 1.5 the product is 157.5: CLUB_STAR_MAN_10 rounds
        // it to the even 158, while CLUB_WIN_5 drops the fraction and pays 157.
        return award.nearest ? roundHalfEven(coins) : truncToInt(coins);
    }
    return 0;
}

void HandleMailCommand::sendSalaryMail(const char* type) {
    sendMail(type, salaryAward(type), 0, 0);
}

// Goals and assists are two separate runs and do not add up. Goals in two matches followed by only
// an assist in the third leave a goal run of 0 and an assist run of 1, so a threshold of 3 is not
// met.
bool HandleMailCommand::goalOrAssistStreak(int atLeast) const {
    return isLeague() && (continuseGoalNum() >= atLeast || continuseAssistNum() >= atLeast);
}

int HandleMailCommand::getCupEndAward(const CupStatusVO& cvo, int myTeam) const {
    // Fractions are rounded up in the side's favour: a salary of 101 pays 81 for order 16 and 51
    // for an order without its own case. The champion has no case either, and sendMailForEndOfCup
    // returns before asking for it.
    switch (CupSimulator::getOrder(myTeam, cvo)) {
        case 2:
            return ceilToInt(salaryTimes(4.0f));
        case 3:
            return ceilToInt(salaryTimes(3.0f));
        case 4:
            return ceilToInt(salaryTimes(2.0f));
        case 8:
            return salary();
        case 16:
            return ceilToInt(salaryTimes(0.8f));
        default:
            return ceilToInt(salaryTimes(0.5f));
    }
}

// --- National team and first-season gifts --------------------------------------------------

void HandleMailCommand::sendJoinWCCondition() {
    // The week is a lower bound, so the mail can still go out at a later run in that year. The
    // item is granted for 5 rounds here in place of the default 10.
    if (career_->myNationalTeam == 0 && career_->year() == kFirstYear &&
        career_->round >= kWCConditionWeek)
        sendMail(MailVO::JOIN_WC_CONDITION, 0, kWCConditionItem, 0, kWCConditionRounds);
}

void HandleMailCommand::sendJoinNationalTeam() {
    if (career_->myNationalTeam == 0) return;
    // One national cup is enough, so the search ends at the first. Cups without a configuration
    // row are passed over.
    for (const auto& cup : CupSimulator::getAllJoinedCups(career_->myNationalTeam)) {
        const CupVO* info = CupConfProxy::instance().getCupVO(cup->cupID);
        if (info && info->isNationalMatch) {
            sendMail(MailVO::JOIN_NATIONAL_TEAM, 0, 0, 0);
            return;
        }
    }
}

void HandleMailCommand::sendMailForFreeGems() {
    if (career_->season <= 1 && career_->round == 1 && histroy.empty())
        sendMail(MailVO::FREE_GEMS, 0, 0, kFreeGems);
}

void HandleMailCommand::sendMailForFreeShoes() {
    // The season is not tested here; the empty history stands for it. The rule therefore depends
    // on excute having read the history for week 3, as a fresh command's list is empty in any
    // season.
    if (career_->round == kFreeShoesWeek && histroy.empty())
        sendMail(MailVO::FREE_SHOES, 0, kFreeShoes, 0);
}

void HandleMailCommand::sendMailForReview() {
    const auto& records = career_->records;
    // The size test also guards the look at the last two records below, which needs at least two
    // of them.
    if (career_->coin < kReviewCoinsNeeded || career_->energy < kReviewEnergyNeeded ||
        career_->round < kReviewWeek || Cookie::isReviewd() || records.size() < 2)
        return;
    auto wonAndInvolved = [](const RoundRecords& r) {
        return r.myTeamGoals > r.opponentGoals && (r.playerGoals > 0 || r.assist > 0);
    };
    // Both of the two newest matches must be wins in which the player scored or assisted; one such
    // win after a draw is not enough.
    if (!wonAndInvolved(records.back()) || !wonAndInvolved(records[records.size() - 2])) return;
    // Asked once per installation, whether or not this career still takes the mail.
    Cookie::setIsReviewd(true);
    sendMail(MailVO::REVIEW, kReviewCoins, 0, 0);
}

// --- League matches ---------------------------------------------------------------------

void HandleMailCommand::sendMailForHalfChampion() {
    // Holds in exactly one week, week 19 of a 38-round league. If the rules do not run with a
    // league fixture in that week, the mail is not caught up later.
    if (!isLeague() || career_->round != leagueRounds() / 2) return;
    auto table = StatisticsUtil::getSortedTeams(career_->myLeagueIndex);
    if (!table.empty() && table.front()->id == career_->myTeam)
        sendSalaryMail(MailVO::CLUB_HALF_CHAMPION);
}

void HandleMailCommand::sendMailForTopScorerInOwnTeam() {
    // With 38 rounds this opens at week 24 and stays open to the end of the season, so the mail
    // goes out at the first run that finds the player on top.
    if (isLeague() && career_->round >= leagueRounds() / 2 + 5 &&
        StatisticsUtil::isTopScorerInTeam())
        sendSalaryMail(MailVO::CLUB_OWN_SCORER);
}

void HandleMailCommand::sendMailForHatTrick() {
    if (isLeague() && !career_->records.empty() && career_->records.back().playerGoals >= 3)
        sendSalaryMail(MailVO::CLUB_HAT_TRICK);
}

void HandleMailCommand::sendMailForWin3() {
    // The exact count ties the mail to the match that completes the run; a fourth win no longer
    // matches. A run that goes on to 5 gets the next mail as well, since it is a different type.
    if (isLeague() && continuseWinNum() == 3) sendSalaryMail(MailVO::CLUB_WIN_3);
}

void HandleMailCommand::sendMailForWin5() {
    if (isLeague() && continuseWinNum() == 5) sendSalaryMail(MailVO::CLUB_WIN_5);
}

void HandleMailCommand::sendMailForWin10() {
    if (isLeague() && continuseWinNum() == 10) sendSalaryMail(MailVO::CLUB_WIN_10);
}

void HandleMailCommand::sendMailForStarMan5() {
    // The total stays at 5 over later matches without an award, so this can hold for several
    // weeks; sendMail's duplicate check keeps it to one mail.
    if (isLeague() && starManNum() == 5) sendSalaryMail(MailVO::CLUB_STAR_MAN_5);
}

void HandleMailCommand::sendMailForStarMan10() {
    if (isLeague() && starManNum() == 10) sendSalaryMail(MailVO::CLUB_STAR_MAN_10);
}

void HandleMailCommand::sendMailForStarMan20() {
    if (isLeague() && starManNum() == 20) sendSalaryMail(MailVO::CLUB_STAR_MAN_20);
}

void HandleMailCommand::sendMailForLose3() {
    // The place is judged when the run reaches exactly 3, so a club that drops out of the top
    // three after a fourth defeat gets no mail for this run. The type has no salary row, hence the
    // direct sendMail with no reward.
    if (isLeague() && continuseLoseNum() == 3 && StatisticsUtil::teamOrder() >= kLoseMailFromPlace)
        sendMail(MailVO::CLUB_LOSE_3, 0, 0, 0);
}

void HandleMailCommand::sendMailForLose5() {
    if (isLeague() && continuseLoseNum() == 5 && StatisticsUtil::teamOrder() >= kLoseMailFromPlace)
        sendMail(MailVO::CLUB_LOSE_5, 0, 0, 0);
}

void HandleMailCommand::sendMailForPoorPerformance() {
    // Despite its name, this mail rewards good form: it is the lowest step of a ladder at 3, 6,
    // 10, 15 and 20 matches. A run of 6 also meets this step, but its mail is normally in the
    // inbox by then and only the next one is added.
    if (goalOrAssistStreak(3)) sendSalaryMail(MailVO::CLUB_POOR_PERFORMENCE);
}

void HandleMailCommand::sendMailForGoodPerformance() {
    if (goalOrAssistStreak(6)) sendSalaryMail(MailVO::CLUB_GOOD_PERFORMENCE);
}

void HandleMailCommand::sendMailForGreatPerformance() {
    if (goalOrAssistStreak(10)) sendSalaryMail(MailVO::CLUB_GREAT_PERFORMENCE);
}

void HandleMailCommand::sendMailForAmazingPerformance() {
    if (goalOrAssistStreak(15)) sendSalaryMail(MailVO::CLUB_AMAZING_PERFORMENCE);
}

void HandleMailCommand::sendMailForPerfectPerformance() {
    if (goalOrAssistStreak(20)) sendSalaryMail(MailVO::CLUB_PERFECT_PERFORMENCE);
}

void HandleMailCommand::sendMailForBestPlayerOfYear() {
    if (!career_->isAllSeasonEnd()) return;
    // The season summary is built from the live career, so the rule does not depend on the season
    // being in the slot's history yet.
    if (HistoryParser(MakeHistroyVOUtil::make(*career_)).isBestPlayerOfYear())
        sendSalaryMail(MailVO::BEST_PLAYER);
}

// --- Cups -------------------------------------------------------------------------------

void HandleMailCommand::sendCupChampion(const char* type, int side) {
    // A side of 0 means the player has no national team, so there is no cup to look up.
    if (!isCup() || side == 0) return;
    auto cups = CupSimulator::getAllJoinedCups(side);
    if (cups.empty() || CupSimulator::getCupChampion(*cups.front()) != side) return;
    const CupVO* info = CupConfProxy::instance().getCupVO(cups.front()->cupID);
    // The prize is the cup's gems from the configuration, without coins; a cup with no
    // configuration row still sends its mail, with 0 gems.
    sendMail(type, 0, 0, info ? info->awardGems : 0);
}

void HandleMailCommand::sendMailForLeagueCupChampion() {
    sendCupChampion(MailVO::CUP_CHAMPION_LEAGUE, career_->myTeam);
}

void HandleMailCommand::sendMailForNationCupChampion() {
    sendCupChampion(MailVO::CUP_CHAMPION_NATION, career_->myNationalTeam);
}

void HandleMailCommand::sendMailForEndOfCup() {
    if (!isCup()) return;
    // isCup has just confirmed that there is a fixture, so the pointer is not null here.
    const int cupID = sessionEncounter()->cupID;
    auto cup = CupSimulator::getCupStatusVO(cupID);
    if (!cup) return;
    const int side = CupSimulator::getMyTeamByCup(*cup);
    // A side still in the cup gets nothing yet, and the champion is left to the two champion
    // rules, so this mail goes to sides that are out.
    if (!CupSimulator::isCupEndForTeam(side, cupID) || CupSimulator::getCupChampion(*cup) == side)
        return;
    const CupVO* info = CupConfProxy::instance().getCupVO(cupID);
    // A cup without a configuration row is treated as a club cup.
    const bool national = info && info->isNationalMatch;
    sendMail(national ? MailVO::CUP_END_NATION : MailVO::CUP_END_LEAGUE, getCupEndAward(*cup, side),
             0, 0);
}

// --- Mails without a rule ---------------------------------------------------------------

void HandleMailCommand::sendMailForFreeEnergy() {
    if (career_ && career_->energy <= 0 && career_->season <= 1)
        sendMail(MailVO::FREE_ENERGY, 0, 0, 0);
}

void HandleMailCommand::sendMailForExpectTeam() {
    if (career_ && StatisticsUtil::isTransferOpen(career_->round))
        sendMail(MailVO::SET_EXPECT_TEAM, 0, 0, 0);
}

void HandleMailCommand::sendAll() {
    if (!career_) return;
    sendMail(MailVO::FREE_GEMS, 0, 0, kFreeGems);
    sendMail(MailVO::FREE_SHOES, 0, 1, 0);
    sendMail(MailVO::FREE_ENERGY, 0, 0, 0);
    for (const char* type : {MailVO::JOIN_WC_CONDITION, MailVO::JOIN_NATIONAL_TEAM,
                             MailVO::CUP_CHAMPION_LEAGUE, MailVO::CUP_CHAMPION_NATION})
        sendMail(type, 0, 0, 0);
    for (const char* type : {MailVO::CUP_END_NATION, MailVO::CUP_END_LEAGUE, MailVO::BEST_PLAYER})
        sendMail(type, 10, 0, 0);
    // BEST_PLAYER was added above with a fixed amount, so its salary row is skipped. The
    // string_view makes the test compare text, where two plain char pointers would compare
    // addresses.
    for (const SalaryAward& award : kSalaryAwards)
        if (std::string_view(award.type) != MailVO::BEST_PLAYER) sendSalaryMail(award.type);
}

}  // namespace brv
