// The cup calendar, the list each round reads and the lookups the other cup steps share.
#include "career/cups/CupSimulator.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "career/cups/CupEncounterUtil.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {

// League week to cup round, in the order the weeks first appear in the cup's calendar.
using WeekMap = std::vector<std::pair<int, int>>;

// Filled once per cup id and kept: the cup table does not change while the game runs. The
// round-end worker reads it too, hence the lock.
struct WeekCache {
    // Guards byCup; the reset callback and getLeagueToCupRounds both take it before they touch the
    // map.
    std::mutex lock;
    // Keyed by cup id alone, so two CupVO objects with the same id share the map built from the
    // first one.
    std::map<int, WeekMap> byCup;
};

// A function-local static is built on first use, so the cache exists whenever the callback
// registered below or a lookup needs it, whatever the order of static initialisation.
WeekCache& weekCache() {
    static WeekCache cache;
    return cache;
}

// The constant exists so that the registration runs during static initialisation. Clearing loses
// nothing lasting: the next lookup of a cup builds its map again from roundsArr.
const bool g_registered = GlobalState::add("CupSimulator._leagueCupRoundDic", [] {
    std::lock_guard guard(weekCache().lock);
    weekCache().byCup.clear();
});

// A week listed twice keeps its first place and the later cup round.
WeekMap buildWeekMap(const CupVO& cvo) {
    // Worked example: roundsArr {3, 5, 5, 8} gives (3,1), (5,3), (8,4). Cup round 2 then has no
    // week of its own, and getLeagueRoundByCupRound returns 0 for it.
    WeekMap map;
    int cupRound = 1;
    for (int week : cvo.roundsArr) {
        auto it = std::find_if(map.begin(), map.end(), [week](auto& e) { return e.first == week; });
        if (it != map.end())
            it->second = cupRound;
        else
            map.emplace_back(week, cupRound);
        // Counts calendar entries, not distinct weeks, so a repeated week still uses up a cup
        // round number.
        ++cupRound;
    }
    return map;
}

// Returns a copy made under the lock, so callers can loop over it after the lock is released, even
// if the cache is cleared meanwhile.
WeekMap getLeagueToCupRounds(const CupVO& cvo) {
    WeekCache& cache = weekCache();
    std::lock_guard guard(cache.lock);
    auto it = cache.byCup.find(cvo.id);
    if (it == cache.byCup.end()) it = cache.byCup.emplace(cvo.id, buildWeekMap(cvo)).first;
    return it->second;
}

}  // namespace

const std::array<std::string, 8> CupSimulator::teamGroupNames = {"A", "B", "C", "D",
                                                                 "E", "F", "G", "H"};

// A borrowed pointer: the caller gets no ownership and has to test it for null, as the lookups do.
LeagueStatusVO* CupSimulator::career() { return CookieForLeague::currentLeagueData().get(); }

int CupSimulator::getCupRoundByLeagueRound(int leagueRound, const CupVO& cvo) {
    for (const auto& [week, cupRound] : getLeagueToCupRounds(cvo))
        if (week == leagueRound) return cupRound;
    // 0 can mean "none" because buildWeekMap numbers cup rounds from 1.
    return 0;
}

int CupSimulator::getLeagueRoundByCupRound(int cupRound, const CupVO& cvo) {
    for (const auto& [week, round] : getLeagueToCupRounds(cvo))
        if (round == cupRound) return week;
    return 0;
}

// The cups are tried in list order and the first one with a pairing decides; weeks are not
// compared between cups.
int CupSimulator::getMyNextCupsLeagueRound() {
    LeagueStatusVO* vo = career();
    if (!vo) return 0;
    for (const auto& cup : vo->cupStatus) {
        const CupVO* info = cup ? cup->info() : nullptr;
        if (!info) continue;
        const int mySide = getMyTeamByCup(*cup);
        // The round after the current one is tried too, since a side can sit a round out: a
        // finalist has no pairing in the third-place round.
        for (int cupRound : {cup->round, cup->round + 1})
            if (CupEncounterUtil::getEncounterVO(mySide, cupRound, *cup))
                return getLeagueRoundByCupRound(cupRound, *info);
    }
    return 0;
}

// The cast selects the overload below; without it this one would call itself. That overload only
// takes the address of a list, and the result is const again here.
const std::vector<KnokoutTeam>* CupSimulator::getTeamsInRound(int round, const CupStatusVO& cupVO) {
    return getTeamsInRound(round, const_cast<CupStatusVO&>(cupVO));
}

std::vector<KnokoutTeam>* CupSimulator::getTeamsInRound(int round, CupStatusVO& cupVO) {
    const CupVO* info = cupVO.info();
    if (!info) return nullptr;
    switch (info->getTeamNumInRound(round)) {
        // In a 32-team cup this is the group list; the 16 list is then its first knockout round,
        // while a 16-team cup uses the 16 list for its groups.
        case 32:
            return &cupVO.knokoutTeams32;
        case 16:
            return &cupVO.knokoutTeams16;
        case 8:
            return &cupVO.knokoutTeams8;
        case 4:
            return &cupVO.knokoutTeams4;
        case 2:
            // Two rounds can hold two teams. With a third-place match and 7 rounds in total, round
            // 6 reads knokoutTeams2 and round 7 knokoutTeams1.
            if (info->have3rdMatch && round + 1 == info->totalRounds()) return &cupVO.knokoutTeams2;
            return &cupVO.knokoutTeams1;
        default:
            return nullptr;
    }
}

bool CupSimulator::isFirstRoundInKnouts(int round, const CupStatusVO& cupVO) {
    const CupVO* info = cupVO.info();
    if (!info || round <= info->totalRoundsInGroupStage()) return false;
    // First legs fall on odd rounds, which holds while the group stage has an even number of
    // rounds: after 6 group rounds they are 7, 9 and 11. The final is left out of the parity test
    // because it is a single match.
    if (info->homeAwayRound && round < info->totalRounds()) return round % 2 == 1;
    return true;
}

bool CupSimulator::isSecondRoundInKnouts(int round, const CupStatusVO& cupVO) {
    const CupVO* info = cupVO.info();
    if (!info || round <= info->totalRoundsInGroupStage()) return false;
    // In a cup without two-leg ties the call returns true for every knockout round, so this is
    // false throughout.
    return !isFirstRoundInKnouts(round, cupVO);
}

// Hands out the live record, so a change made through it changes the cup. Null doubles as the test
// for "not an entrant".
std::shared_ptr<TeamStatusVO> CupSimulator::teamStatus(int team, const CupStatusVO& cvo) {
    for (const auto& t : cvo.teamsStatus)
        if (t && t->id == team) return t;
    return nullptr;
}

std::vector<KnokoutTeam>* CupSimulator::groupList(CupStatusVO& cvo) {
    const CupVO* info = cvo.info();
    if (!info) return nullptr;
    // Any size other than 32 falls back to the 16 list.
    return info->maxTeams == 32 ? &cvo.knokoutTeams32 : &cvo.knokoutTeams16;
}

const std::vector<KnokoutTeam>* CupSimulator::groupList(const CupStatusVO& cvo) {
    return groupList(const_cast<CupStatusVO&>(cvo));
}

}  // namespace brv
