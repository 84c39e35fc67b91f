/*
 * Draws a match's chances in two steps. setTeamChances turns the ratio of the two abilities into a
 * count for each side; getEvents then builds the order by inserting own shots among own non-shots,
 * adds the opponent's chances and finally lets assignTime spread minutes over the finished list.
 * The order is settled before any minute is drawn, so the minutes only have to ascend.
 */
#include "match/events/AssignEvents.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "economy/shoes/ShoesBuff.hpp"
#include "engine/core/Random.hpp"

namespace brv {

namespace {
constexpr int kBaseChances = 3;
constexpr int kFirstSeasonMinRound = 3;  // rounds of the first season with at least 3 chances

int roundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

float abilityOf(int team) {
    auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
    return vo ? vo->ability : 0.0f;
}

int baseChances(float ratio) {
    if (ratio >= 1.2f) return Random::between(2, 3);
    if (ratio <= 0.6f) return Random::between(4, 5);
    // Compared in double precision: a float ratio that rounds to 0.8 lies above it.
    if (static_cast<double>(ratio) <= 0.8) return Random::between(3, 4);
    return kBaseChances;
}

// An element inserted at p lands between the old p - 1 and p, so p is refused when a taken pair
// touches that gap; a pair at p + 1 and p + 2 also rules it out. With shots at 0 and 1 of a
// three-entry list, only position 3 is free. The test is asked about indices beyond both ends and
// must answer false there. The result is never empty, which pick depends on.
template <class Test>
std::vector<int> freePositions(int from, int to, Test taken) {
    std::vector<int> out;
    for (int p = from; p <= to; ++p) {
        bool run = (taken(p) && taken(p - 1)) || (taken(p) && taken(p + 1)) ||
                   (taken(p - 1) && taken(p - 2)) || (taken(p + 1) && taken(p + 2));
        if (!run) out.push_back(p);
    }
    if (out.empty()) out.push_back(0);
    return out;
}

int pick(const std::vector<int>& positions) {
    return positions[static_cast<size_t>(Random::range(0, static_cast<int>(positions.size())))];
}
}  // namespace

void AssignEvents::setTeamChances(int myTeam, int enemeyTeam, int /*homeTeam*/, int /*awayTeam*/,
                                  int& myChance, int& oppChance) {
    float a = abilityOf(myTeam);
    float e = abilityOf(enemeyTeam);
    const auto& career = CookieForLeague::currentLeagueData();
    bool firstSeason = career && career->season == 1;
    if (firstSeason) {
        // Adding the same amount to both sides pulls the ratio toward 1: abilities 60 and 40
        // become 80 and 60, so r rises from 0.67 to 0.75.
        float s = (a + e) / 5.0f;
        a += s;
        e += s;
    }
    float r = a > 0.0f ? e / a : 1.0f;
    int b = baseChances(r);
    if (firstSeason && career->round <= kFirstSeasonMinRound && b <= 2) b = kBaseChances;
    int expected = roundHalfEven(static_cast<double>(r * static_cast<float>(b)));
    // A stronger own team keeps the opponent below b. For 80 against 60 in a later season r is
    // 0.75; if b is drawn as 4, expected is 3 and cap is 3, giving 8 own chances and 3 for the
    // opponent.
    int cap = a > e ? b - 1 : b;
    myChance = 2 * b;
    oppChance = std::max(1, std::min(expected, cap));
}

int AssignEvents::getExtraChance() { return ShoesBuff::attackBoost() ? 1 : 0; }

AssignEvents::ChanceList AssignEvents::getEvents(int myChanceNum, int oppChanceNum) {
    int n = myChanceNum + getExtraChance();
    int k = n / 2;
    // Half of the own chances, rounded down, start as non-shots and as many shots are inserted
    // between them. With n = 7 that makes three of each, and the odd one is appended below as a
    // shot.
    ChanceList list(static_cast<size_t>(k), DrawnChance{0, true, false});
    const DrawnChance shot{0, true, true};
    for (int i = 0; i < k; ++i) {
        // Breaking up a run of non-shots comes first; the rule against three shots in a row is
        // consulted only when there is no such run.
        std::vector<int> positions = getMustShootIndex(list);
        if (positions.empty()) positions = getNoContinus3Dex(list);
        list.insert(list.begin() + pick(positions), shot);
    }
    if (n % 2 == 1) list.push_back(shot);
    for (int i = 0; i < oppChanceNum; ++i)
        list.insert(list.begin() + pick(getNoContinus3DexForOppo(list, i)), DrawnChance{});
    assignTime(list);
    return list;
}

std::vector<int> AssignEvents::getMustShootIndex(const ChanceList& list) {
    std::vector<int> out;
    int run = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        run = list[i].isShootChance ? 0 : run + 1;
        // For three non-shots in a row this yields 2 and 3, the places right behind the second and
        // the third.
        if (run >= 2) out.push_back(static_cast<int>(i) + 1);
    }
    return out;
}

std::vector<int> AssignEvents::getNoContinus3Dex(const ChanceList& list) {
    auto shot = [&](int p) { return isShootChance(list, p); };
    return freePositions(0, static_cast<int>(list.size()), shot);
}

std::vector<int> AssignEvents::getNoContinus3DexForOppo(const ChanceList& list, int oppDex) {
    auto opp = [&](int p) { return isOppotChance(list, p); };
    int length = static_cast<int>(list.size());
    int from = 0;
    // With 6 entries the first opponent chance may go to 4 or 5. The upper bound length - 1 keeps
    // it in front of the last entry, so an own chance stays last.
    if (oppDex == 0) from = roundHalfEven(length * 0.5) + 1;
    return freePositions(from, length - 1, opp);
}

bool AssignEvents::isShootChance(const ChanceList& list, int dex) {
    return dex >= 0 && dex < static_cast<int>(list.size()) && list[dex].isShootChance;
}

bool AssignEvents::isOppotChance(const ChanceList& list, int dex) {
    return dex >= 0 && dex < static_cast<int>(list.size()) && !list[dex].isMyTeamEvent;
}

void AssignEvents::assignTime(ChanceList& list) {
    int length = static_cast<int>(list.size());
    // The first half gets half of the entries or one fewer, but at least 1; 9 entries give 3 or 4.
    int first = Random::between(-1, 0) + length / 2;
    if (first < 1)
        first = 1;
    else
        first = std::min(first, length - 1);
    std::vector<int> minutes = getTimeList(3, 44, first);
    std::vector<int> second = getTimeList(46, 95, length - first);
    minutes.insert(minutes.end(), second.begin(), second.end());
    for (int i = 0; i < length && i < static_cast<int>(minutes.size()); ++i)
        list[i].time = minutes[i];
}

std::vector<int> AssignEvents::getTimeList(int min, int max, int num) {
    std::vector<int> candidates;
    for (int m = min; m <= max; m += Random::between(2, 3)) candidates.push_back(m);
    // Fills up with skipped minutes when the spaced ones are too few. For 3..44 the first loop
    // yields between 14 and 21 candidates.
    for (int m = min; static_cast<int>(candidates.size()) < num && m <= max; ++m)
        if (std::find(candidates.begin(), candidates.end(), m) == candidates.end())
            candidates.push_back(m);
    std::vector<int> out = takeRandom(std::move(candidates), num);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> AssignEvents::takeRandom(std::vector<int> candidates, int num) {
    std::vector<int> out;
    for (int i = 0; i < num && !candidates.empty(); ++i) {
        auto at = candidates.begin() + Random::range(0, static_cast<int>(candidates.size()));
        out.push_back(*at);
        // Erasing the chosen entry prevents a repeat; when the candidates run out, the result is
        // simply shorter than num.
        candidates.erase(at);
    }
    return out;
}

}  // namespace brv
