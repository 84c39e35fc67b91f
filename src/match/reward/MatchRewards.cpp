/*
 * Works out in the constructor what a match earned and credits it in pay, so the amounts can be
 * shown, and the video bonus added, in between. The constructor fills one row per Line through
 * setRow, sums the rows and then derives the extras of the boosts. pay credits those stored sums
 * and works none of them out again.
 */
#include "match/reward/MatchRewards.hpp"

#include "base/log/Log.hpp"
#include "base/math/Rounding.hpp"
#include "career/history/HistoryParser.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/player/CareerAchievements.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/items/BoostVO.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "economy/items/UpdateUsingItemCommand.hpp"
#include "economy/money/CoinUtil.hpp"
#include "economy/shoes/ShoesBuff.hpp"

namespace brv {
namespace {

constexpr float kGoalExp = 10.0f;
constexpr float kAssistExp = 4.0f;
constexpr float kPassExp = 2.0f;
constexpr float kDribbleExp = 2.0f;
constexpr float kMatchExp = 3.0f;
constexpr float kManExp = 3.0f;
constexpr int kStarManSeasons = 9;  // more men of the match than this in a season

LeagueStatusVO* career() { return CookieForLeague::currentLeagueData().get(); }

// Factor times ratio first, then the count, all in single precision, rounded up.
int expOf(float ratio, float factor, int count) {
    return ceilToInt(ratio * factor * static_cast<float>(count));
}

}  // namespace

float MatchRewards::getExpRatio(int difficulty) {
    if (difficulty < 2) return 1.0f;
    return difficulty == 2 ? 1.5f : 2.0f;
}

float MatchRewards::getExpRatio() {
    const LeagueStatusVO* vo = career();
    const LeagueVO* league =
        vo ? LeagueConfProxy::instance().getLeagueVOByIndex(vo->myLeagueIndex) : nullptr;
    return getExpRatio(league ? league->difficulty : 1);
}

// Rounding up matters at ratio 1.5: 1.5 * 3 = 4.5 gives 5 points.
int MatchRewards::getExpByMatch(float ratio) { return ceilToInt(ratio * kMatchExp); }
int MatchRewards::getExpByGoal(float ratio, int goals) { return expOf(ratio, kGoalExp, goals); }
int MatchRewards::getExpByAssit(float ratio, int assists) {
    return expOf(ratio, kAssistExp, assists);
}
int MatchRewards::getExpByPass(float ratio, int passes) { return expOf(ratio, kPassExp, passes); }
int MatchRewards::getExpByDribble(float ratio, int dribbles) {
    return expOf(ratio, kDribbleExp, dribbles);
}
int MatchRewards::getExpByMan(float ratio) { return ceilToInt(ratio * kManExp); }

bool MatchRewards::haveFreeEnergy() {
    const LeagueStatusVO* vo = career();
    if (!vo) return false;
    for (const auto& owned : vo->usingItems()) {
        const auto* boost = owned ? dynamic_cast<const BoostVO*>(owned->item()) : nullptr;
        // Items that are no boosts are passed over, and so is a period below 1, since the
        // remainder by zero below would be undefined.
        if (!boost || boost->freeEnergyRound < 1) continue;
        // The + 1 counts this match, which the item's own count gets only when pay ages the items.
        // With a period of 3 and 2 rounds used, 3 % 3 is 0 and the point is due. One such boost is
        // enough; more of them add nothing.
        if ((owned->totalUsedRounds + 1) % boost->freeEnergyRound == 0) return true;
    }
    return false;
}

int MatchRewards::playerSide(const MatchResult& result, const LeagueStatusVO& vo) {
    // The national team only ever meets national teams and the club only clubs, so at most one
    // of them is in the match.
    for (int team : {result.team1, result.team2}) {
        // 0 stands for no team, so an unset team on both sides must not count as a match.
        if (team != 0 && (team == vo.myTeam || team == vo.myNationalTeam)) return team;
    }
    return 0;
}

// Without a career everything stays at zero and no row is shown. Without a contract a default one
// stands in, and the experience is still worked out.
MatchRewards::MatchRewards(const MatchResult& result) {
    const LeagueStatusVO* vo = career();
    if (!vo) {
        log::error("Match rewards asked for without a loaded career");
        return;
    }
    ContractVO contract = vo->myContract ? *vo->myContract : ContractVO{};
    if (!vo->myContract) log::error("The career has no contract: the match pays no salary");
    const float r = getExpRatio();
    const int goals = result.playerGoals;
    const int assists = result.playerAssist;
    const int side = playerSide(result, *vo);
    // The side is tested first, so isWin is never asked about team 0.
    const bool winBonus = side != 0 && result.isWin(side) && ShoesBuff::addCoinWhenWin;

    // Goals and assists are shown by their coins alone. Two goals with no award at ratio 1 leave
    // the row hidden, yet their 20 points count in the sum below, which takes every row, shown or
    // not.
    setRow(Line::goal, goals * contract.goalAward, getExpByGoal(r, goals), goals,
           goals * contract.goalAward != 0);
    setRow(Line::assist, assists * contract.assitAward, getExpByAssit(r, assists), assists,
           assists * contract.assitAward != 0);
    setRow(Line::salary, contract.salary, 0, 0, true);
    setRow(Line::win, winBonus ? kWinBonus : 0, 0, 0, winBonus);
    setRow(Line::bullEye, result.hitBullEye ? kBullEyeBonus : 0, 0, 0, result.hitBullEye);
    setRow(Line::match, 0, getExpByMatch(r), 0, true);
    int passExp = getExpByPass(r, result.passSucess);
    setRow(Line::pass, 0, passExp, result.passSucess, passExp != 0);
    int dribbleExp = getExpByDribble(r, result.dribbleSucess);
    setRow(Line::dribble, 0, dribbleExp, result.dribbleSucess, dribbleExp != 0);
    bool man = result.isManOfMatch();
    setRow(Line::man, 0, man ? getExpByMan(r) : 0, 0, man);

    for (const Row& row : _rows) {
        _totalCoin += row.coins;
        _totalExp += row.exp;
    }
    const LeagueSession& session = LeagueSession::instance();
    // Needs the finished sum of the rows. A half goes to the even number: a boost of 0.5 on 5
    // points is 2.5 and gives 2, on 7 points 3.5 and gives 4.
    _extraExp = roundHalfEven(session.expBoost.expBoost * static_cast<float>(_totalExp));
    const BoostVO& coinBoost = session.coinBoost;
    // The salary part is added once, the award parts once for each goal or assist.
    _extraCoin =
        coinBoost.addSalary + coinBoost.addGoalAward * goals + coinBoost.addAssistAward * assists;
    _freeEnergy = haveFreeEnergy();
}

// The enum value is the index, so the order of calls is free, but a new Line needs kLineCount
// raised with it or the write leaves the array.
void MatchRewards::setRow(Line line, int coins, int exp, int count, bool shown) {
    _rows[static_cast<std::size_t>(line)] = Row{line, coins, exp, count, shown};
}

// A second call would credit everything again. The free energy was settled in the constructor
// because the items age here, which changes what haveFreeEnergy would answer. The save follows the
// changes, and the notices come after it, so listeners read the final amounts.
void MatchRewards::pay(MatchResult& result) const {
    if (!career()) {
        log::error("Match rewards paid without a loaded career");
        return;
    }
    if (_freeEnergy) EnergyControler::addEnergy(kFreeEnergy, false);
    CoinUtil::changeCoin(_totalCoin + _extraCoin, false);
    ExpUtil::addExp(_totalExp + _extraExp, false);
    result.usedGems = 0;
    UpdateUsingItemCommand().excute(false);
    CookieForLeague::saveCurrentLeague();
    LeagueSession& session = LeagueSession::instance();
    session.onExpChange.emit();
    session.onCoinChange.emit();
    session.onGemChange.emit();
    reportAchievements(result);
}

// Needs a loaded career, which pay has checked. Goals and assists add their number to a running
// achievement; the season's history is built only when this match made him man of the match.
void MatchRewards::reportAchievements(const MatchResult& result) {
    if (result.playerGoals > 0) CareerAchievements::increase("1000goals", result.playerGoals);
    if (result.playerAssist > 0) CareerAchievements::increase("500assists", result.playerAssist);
    if (!result.isManOfMatch()) return;
    HistoryParser season(MakeHistroyVOUtil::make(*career()));
    // With the limit at 9, the tenth one unlocks it.
    if (season.starManNum() > kStarManSeasons) CareerAchievements::unlock("starman");
}

}  // namespace brv
