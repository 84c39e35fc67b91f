/*
 * Rates a club by its ability rank in its initial league and turns that rank into targets and pay
 * by linear interpolation between a richest and a poorest value. generate() loads the table rows
 * and fills the member fields, then setTeamOrder() and setMoney() write the contract from those
 * fields, so neither can run before them. The league place is settled before the cup place, which
 * depends on it. Cup qualification looks at the career's own cups and final table once the season
 * is over, and at the configured tables before that.
 */
#include "career/contract/ContractGenerator.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/log/Log.hpp"
#include "base/math/Rounding.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"

namespace brv {
namespace {

// One row of the money table: the value of the richest offer (t = 0) and of the poorest
// (t = 1) for division 1, 2 and 3-or-lower.
struct Span {
    float richest, poorest;
};
struct MoneyRow {
    Span top, middle, low;
    // Level 0, which divisionLevel() gives for an index without a number, also lands in the low
    // row.
    const Span& of(int level) const { return level == 1 ? top : level == 2 ? middle : low; }
};

constexpr MoneyRow kTransferFee{{2000, 1200}, {1200, 650}, {600, 400}};
constexpr MoneyRow kSalary{{45, 35}, {35, 25}, {25, 15}};
constexpr MoneyRow kAwardUnit{{15, 10}, {10, 6}, {6, 4}};  // coins per assist, twice per goal
constexpr MoneyRow kFinalAward{{2800, 1900}, {1800, 1100}, {1000, 800}};
constexpr Span kGoalRatio{0.65f, 0.45f};
constexpr Span kGoalsPerRound{1.65f, 1.0f};
constexpr Span kAssistsPerRound{0.3f, 0.15f};
constexpr Span kPassRatio{0.7f, 0.4f};
constexpr float kFinalAwardShare = 0.8f;

// League targets: stay in the division, win it, or the top three.
constexpr int kStayUp = -1;
constexpr int kWinLeague = 1;
constexpr int kTopThree = 3;
// Targets within this many places of the bottom become "stay up".
constexpr int kStayUpMargin = 5;

// A row applies when the club's ability is at least minAbility and its league target is
// maxTeamOrder or better; cupOrder is then the cup place asked for.
struct CupTarget {
    float minAbility;
    int maxTeamOrder;
    int cupOrder;
};
// The first matching row wins, so the rows must stay sorted from the highest ability down. A club
// of ability 88 with a league target of 3 misses the first row on ability and is asked for place
// 4.
constexpr CupTarget kCupTargets[] = {{90, 3, 1}, {87, 3, 4}, {85, 4, 8}, {83, 5, 16}};

float lerp(const Span& s, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return s.richest + (s.poorest - s.richest) * t;
}

}  // namespace

// Reads the number between the first and the second underscore, or up to the end without a second:
// "ab_2_x" and "ab_2" both give 2. Text that is not a number leaves level at its starting 0,
// because from_chars does not write on failure.
int ContractGenerator::divisionLevel(std::string_view leagueIndex) {
    size_t bar = leagueIndex.find('_');
    if (bar == std::string_view::npos) return 0;
    std::string_view rest = leagueIndex.substr(bar + 1);
    rest = rest.substr(0, rest.find('_'));
    int level = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), level);
    return level;
}

// Replaces the fields and starts a new vo on success. On a failed lookup it returns before vo is
// touched, so the member may still hold an earlier contract; use the return value.
std::shared_ptr<ContractVO> ContractGenerator::generate(int teamID,
                                                        std::string_view nowLeagueIndex) {
    teamVO = TeamsConfigProxy::instance().getTeamVOByID(teamID);
    const auto& leagues = LeagueConfProxy::instance();
    const LeagueVO* now = leagues.getLeagueVOByIndex(nowLeagueIndex);
    const LeagueVO* org = teamVO ? leagues.getLeagueVOByIndex(teamVO->initLeagueIndex) : nullptr;
    if (!teamVO || !now || !org) {
        log::error("no contract for team {} in league {}", teamID, nowLeagueIndex);
        return nullptr;
    }
    vo = std::make_shared<ContractVO>();
    nowLeagueLV = divisionLevel(nowLeagueIndex);
    orgLeagueLV = divisionLevel(teamVO->initLeagueIndex);
    // The club count comes from the initial league because abilityOrder is a rank there, while the
    // rounds come from the league to be played, since goals and assists are asked for over that
    // season. Rank 5 of 20 gives 4 / 19, about 0.21.
    totalTeamNum = org->teamNum;
    totalRounds = now->totalRounds;
    myOrder = teamVO->abilityOrder;
    if (myOrder < 0) log::error("error in ContractGenerator !");
    // A league of one club puts it at the top rather than dividing by zero.
    myOrderPercent = totalTeamNum > 1
                         ? static_cast<float>(myOrder - 1) / static_cast<float>(totalTeamNum - 1)
                         : 0.0f;
    // A rank below 1 would give a negative share and one beyond the club count a share above 1;
    // both are pulled back to the nearest end.
    myOrderPercent = std::clamp(myOrderPercent, 0.0f, 1.0f);
    // A club that moved is not priced by its rank. One that starts in division 2 and plays in
    // division 1 gets 0.7, a fee of 2000 - 800 x 0.7 = 1440; one that drops from 1 to 2 pays the
    // richest division 2 fee, 1200.
    myOrderPercentNow = isUpTeam() ? kUpTeamPercent : isDownTeam() ? 0.0f : myOrderPercent;
    setTeamOrder();
    setMoney();
    return vo;
}

// Clubs above or below their initial division return early and never reach setCupOrder(), so their
// cupOrder keeps the value a new ContractVO has.
void ContractGenerator::setTeamOrder() {
    if (isUpTeam()) {
        vo->teamOrder = kStayUp;
        return;
    }
    if (isDownTeam()) {
        vo->teamOrder = kTopThree;
        return;
    }
    // In a league of 20, rank 3 must win it, rank 5 must reach the top three, rank 15 must come
    // 15th or better, and rank 16 must stay up because 16 > 20 - 5.
    vo->teamOrder = myOrder < 4 ? kWinLeague : myOrder <= 6 ? kTopThree : myOrder;
    if (vo->teamOrder > totalTeamNum - kStayUpMargin) vo->teamOrder = kStayUp;
    // Has to come after the stay-up step, because the cup rows are compared with the final
    // teamOrder.
    setCupOrder();
}

// Leaves cupOrder untouched when the club does not qualify or no row fits.
void ContractGenerator::setCupOrder() {
    if (!isTeamWillJoinCupInNextSeason(teamVO->id)) return;
    for (const CupTarget& target : kCupTargets) {
        if (teamVO->ability >= target.minAbility && vo->teamOrder <= target.maxTeamOrder) {
            vo->cupOrder = target.cupOrder;
            return;
        }
    }
}

// Fee, salary and awards depend on the division and on t; the ratios depend on t alone, and goals
// and assists on t and the season length. With t = 0 and 38 rounds the club asks for 1.65 x 38 =
// 62.7, so 63 goals, and 0.3 x 38 = 11.4, so 11 assists.
void ContractGenerator::setMoney() {
    const float t = myOrderPercentNow;
    const float rounds = static_cast<float>(totalRounds);
    vo->transterFee = roundHalfEven(lerp(kTransferFee.of(nowLeagueLV), t));
    vo->salary = roundHalfEven(lerp(kSalary.of(nowLeagueLV), t));
    vo->goalRatio = lerp(kGoalRatio, t);
    vo->goalNum = roundHalfEven(lerp(kGoalsPerRound, t) * rounds);
    vo->assistNum = roundHalfEven(lerp(kAssistsPerRound, t) * rounds);
    vo->passRatio = lerp(kPassRatio, t);
    // Rounding before doubling keeps the goal award exactly twice the assist award. In division 1
    // with t = 0.5 the unit is 12.5, which rounds to the even 12 and gives 24 per goal.
    int unit = roundHalfEven(lerp(kAwardUnit.of(nowLeagueLV), t));
    vo->goalAward = 2 * unit;
    vo->assitAward = unit;
    int finalAward = roundHalfEven(lerp(kFinalAward.of(nowLeagueLV), t));
    vo->finalAward = roundHalfEven(static_cast<float>(finalAward) * kFinalAwardShare);
}

bool ContractGenerator::isTeamWillJoinCupInNextSeason(int team) const {
    if (!teamVO) return false;
    // The league is that of the generator's club, whatever team is passed, so team should be a
    // club of that league.
    const std::string& leagueIndex = teamVO->initLeagueIndex;
    const auto& career = CookieForLeague::currentLeagueData();
    std::vector<const CupVO*> cups;
    if (career && career->isAllSeasonEnd()) {
        for (const auto& status : career->cupStatus)
            if (status) cups.push_back(CupConfProxy::instance().getCupVO(status->cupID));
    } else {
        for (const CupVO& cup : CupConfProxy::instance().cupList()) cups.push_back(&cup);
    }
    const int position = positionForCup(team, leagueIndex);
    for (const CupVO* cup : cups) {
        // A cup the table lookup did not find is null here and is skipped, as are national cups.
        if (!cup || cup->isNationalMatch) continue;
        for (const CupTeamInfoVO& entry : cup->teams)
            if (entry.leagueDex == leagueIndex && entry.minOrder <= position &&
                position <= entry.maxOrder)
                return true;
    }
    return false;
}

// The final table place once the season is over; before, the place by configured ability
// among the league's initial clubs (0 when the club is not one of them).
int ContractGenerator::positionForCup(int team, const std::string& leagueIndex) const {
    // This must test the same condition as the choice of cups in isTeamWillJoinCupInNextSeason(),
    // or a final place would be matched against the wrong set of cups.
    const auto& career = CookieForLeague::currentLeagueData();
    if (career && career->isAllSeasonEnd()) return StatisticsUtil::getTeamOrder(team, nullptr);
    auto initial = TeamsConfigProxy::instance().getInitTeamsInLeague(leagueIndex);
    // The sort works on a local copy, and being stable it keeps clubs of equal ability in table
    // order, so the same club gets the same place at each call.
    std::stable_sort(initial.begin(), initial.end(),
                     [](const auto& a, const auto& b) { return a->ability > b->ability; });
    for (size_t i = 0; i < initial.size(); ++i)
        if (initial[i]->id == team) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace brv
