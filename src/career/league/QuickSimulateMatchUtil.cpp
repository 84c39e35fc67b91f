/*
 * Plays a match as six chances. getResult turns the two abilities into strengths and weights,
 * playChance decides for each chance who gets it, whether it goes in and who is credited, and
 * braked may still cancel the goal. Cup bonuses and the draw breaker then adjust the finished
 * score. Every draw goes through getRandomValue and moves the shared read position, so adding,
 * dropping or reordering one changes this result and those that follow.
 */
#include "career/league/QuickSimulateMatchUtil.hpp"

#include <stdexcept>
#include <string>

#include "base/log/Log.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {
// The inited flag stays as it was, so it is the size test in getRandomValue that notices the
// emptied table and draws a new one.
const bool registered = GlobalState::add("QuickSimulateMatchUtil", [] {
    QuickSimulateMatchUtil::randomList().clear();
    QuickSimulateMatchUtil::index() = 0;
});

// A goal is unattributed below this draw of 0..100; above the others the second attacker
// scored or the second midfielder assisted.
constexpr int kUnattributedBelow = 30;
// With evenly spread draws about 30 goals in 100 go unattributed, 55 go to the first attacker and
// 15 to the second. The assist has a draw of its own, which picks the second midfielder about 30
// times in 100.
constexpr int kSecondScorerAbove = 84;
constexpr int kSecondAssisterAbove = 69;
// A side leading by two scores again only when it is this many times as strong.
constexpr float kBrakeRatio = 1.2f;
// Gaps in strength. Both strengths add the same k to the ability, so these equal gaps in ability.
constexpr int kCupBonusGap = 8;
constexpr int kCupPenaltyGap = 15;
}  // namespace

struct QuickSimulateMatchUtil::Sides {
    float a1 = 0, a2 = 0;  // abilities
    float p1 = 0, p2 = 0;  // strengths
    float w1 = 0, w2 = 0;  // conversion weights
    float share1 = 0;      // chance that a chance is team1's
};

void QuickSimulateMatchUtil::initRandom() {
    _inited = true;
    _index = 0;
    randomList_.clear();
    for (int i = 0; i < ranNum; ++i) randomList_.push_back(Random::value());
}

int QuickSimulateMatchUtil::getRandomValue(int iDown, int iUp) {
    if (!_inited || randomList_.size() != size_t(ranNum)) {
        log::error("Random not inited");
        initRandom();
    }
    if (_index >= ranNum) _index = 0;
    const float v = randomList_[_index];
    _index += 1;
    // Truncation makes the upper bound rare: for 0..100 a value of 0.555 gives 55, and 100 needs a
    // value of 1.
    return int(v * float(iUp - iDown) + float(iDown));
}

MatchResult QuickSimulateMatchUtil::getResult(int team1, int team2, bool canDraw, bool isCup) {
    MatchResult result;
    result.team1 = team1;
    result.team2 = team2;
    auto& teams = TeamsConfigProxy::instance();
    auto t1 = teams.getTeamVOByID(team1);
    auto t2 = teams.getTeamVOByID(team2);
    if (!t1 || !t2)
        throw std::invalid_argument("quick result of unknown team " +
                                    std::to_string(t1 ? team2 : team1));
    Sides s;
    s.a1 = t1->ability;
    s.a2 = t2->ability;
    // The common share k softens the ratio between the sides, while the factor 5 below stretches
    // the stronger side's weight. Abilities of 80 and 60 give k 44.8, strengths 124.8 and 104.8,
    // and weights 224.8 and 104.8. The home side then gets about 54% of the chances and converts
    // about 68% of them, the away side about 32% of its own.
    const float k = (s.a1 + s.a2) * 0.32f;
    s.p1 = s.a1 + k;
    s.p2 = s.a2 + k;
    s.w1 = s.p1 > s.p2 ? s.p1 + (s.p1 - s.p2) * 5.0f : s.p1;
    s.w2 = s.p2 > s.p1 ? s.p2 + (s.p2 - s.p1) * 5.0f : s.p2;
    s.share1 = s.p1 / (s.p1 + s.p2);
    for (int i = 0; i < kChances; ++i) playChance(result, s);
    if (isCup) addCupBonus(result, s);
    // This comes after the cup bonus, which can itself make or break a draw. The goal goes to the
    // stronger side, or to the away side when both are equal, and is credited to the first
    // attacker without an assist.
    if (!canDraw && result.team1Goals == result.team2Goals) {
        const bool home = s.p1 > s.p2;
        (home ? result.team1Goals : result.team2Goals) += 1;
        (home ? result.team1GoalPlayers : result.team2GoalPlayers).push_back(0);
    }
    return result;
}

void QuickSimulateMatchUtil::playChance(MatchResult& r, const Sides& s) {
    const bool home = float(getRandomValue(0, 100)) / 100.0f <= s.share1;
    const float f = (home ? s.w1 : s.w2) / (s.w1 + s.w2);
    if (float(getRandomValue(0, 100)) / 100.0f > f) return;
    const int z = getRandomValue(0, 100);
    const bool attributed = z >= kUnattributedBelow;
    int scorer = 0, assister = 0;
    if (attributed) {
        scorer = z > kSecondScorerAbove ? 1 : 0;
        assister = getRandomValue(0, 100) > kSecondAssisterAbove ? 1 : 0;
    }
    const int lead = home ? r.team1Goals - r.team2Goals : r.team2Goals - r.team1Goals;
    // The brake is tested after the scorer and assister draws, so a cancelled goal has used up the
    // same table values up to here as one that counts.
    if (braked(home, lead, s)) return;
    if (attributed) {
        (home ? r.team1GoalPlayers : r.team2GoalPlayers).push_back(scorer);
        (home ? r.team1AssitsPlayers : r.team2AssitsPlayers).push_back(assister);
    }
    (home ? r.team1Goals : r.team2Goals) += 1;
}

bool QuickSimulateMatchUtil::braked(bool home, int lead, const Sides& s) {
    const bool notMuchStronger = home ? s.a1 <= s.a2 * kBrakeRatio : s.a1 >= s.a2 / kBrakeRatio;
    if (notMuchStronger && lead > 1) return true;
    // Reached from a lead of 3 only by a clearly stronger side. With even draws the goal is
    // cancelled about one time in three at a lead of 3, half the time at 4 and two in three at 5.
    if (lead >= 3) return getRandomValue(1, 7) < lead;
    return false;
}

// A gap of 8 adds a goal to the stronger side; a gap of 15 also takes one from the weaker side,
// never below 0. At 80 against 60 a 1:1 becomes 2:0. The scorer lists are not adjusted.
void QuickSimulateMatchUtil::addCupBonus(MatchResult& r, const Sides& s) {
    if (s.p1 >= s.p2 + kCupBonusGap) r.team1Goals += 1;
    if (s.p1 >= s.p2 + kCupPenaltyGap && r.team2Goals > 0) r.team2Goals -= 1;
    if (s.p2 >= s.p1 + kCupBonusGap) r.team2Goals += 1;
    if (s.p2 >= s.p1 + kCupPenaltyGap && r.team1Goals > 0) r.team1Goals -= 1;
}

}  // namespace brv
