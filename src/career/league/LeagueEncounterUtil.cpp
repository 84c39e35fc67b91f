/*
 * Turns position pairings into matches between real clubs. initEncounterConf builds a season table
 * once per league and keeps it in the shared cache; getEncounterList then maps the positions of
 * one round to the clubs in the career's current team list. The single-match and opponent queries
 * search that list, so they follow its order and its skipped entries. The cache holds positions
 * and no club ids, so a changed team list needs no rebuild.
 */
#include "career/league/LeagueEncounterUtil.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "base/log/Log.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/EncounterConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {

namespace {
// By league index; written only on the main thread while no worker reads it.
std::map<std::string, LeagueEncounterUtil::SeasonTable>& cache() {
    // Being local to the function, the map is constructed on first use, so the order in which
    // other statics are initialised does not matter.
    static std::map<std::string, LeagueEncounterUtil::SeasonTable> dic;
    return dic;
}
// The tables depend only on shipped data, but a test may ship its own.
const bool registered = GlobalState::add("LeagueEncounterUtil", [] { cache().clear(); });
}  // namespace

void LeagueEncounterUtil::initEncounterConf(const std::string& leagueIndex) {
    auto& dic = cache();
    if (dic.contains(leagueIndex)) return;
    // Entered before reading, so a league whose table fails stays without fixtures.
    SeasonTable& table = dic[leagueIndex];
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    if (!league) {
        log::error("no league {} for its fixtures", leagueIndex);
        return;
    }
    // Fixtures are looked up by league size alone, so leagues with the same number of teams start
    // from the same rounds and differ only by their counterNum.
    const auto& rounds = EncounterConfProxy::instance().getRounds(league->teamNum);
    if (rounds.empty()) return;  // the table's reader logged why
    table = buildSeason(rounds, league->teamNum, league->counterNum);
    // A failed check is only logged: the table stays in the cache and is used as it is.
    if (isEditorRun()) checkIsAnyError(table, leagueIndex);
}

LeagueEncounterUtil::SeasonTable LeagueEncounterUtil::buildSeason(
    const std::vector<EncounterRound>& fileRounds, int teamNum, int counterNum) {
    // The first cycle is the file as it stands. With 20 teams, 19 file rounds and a counterNum of
    // 2 the result has 38 rounds, and round 20 is round 1 with home and away swapped.
    SeasonTable table = fileRounds;
    // The inner max keeps a team number of 0 from turning into a huge unsigned value, and the min
    // keeps a short file from being read past its end.
    const size_t cycleLength = std::min(fileRounds.size(), size_t(std::max(teamNum - 1, 0)));
    for (int k = 2; k <= counterNum; ++k) {
        for (size_t r = 0; r < cycleLength; ++r) {
            // A copy, because the swap below must not reach the file's rounds, which the later
            // cycles start from again.
            EncounterRound round = fileRounds[r];
            if (k % 2 == 0)
                for (auto& pairing : round) std::swap(pairing.team1Index, pairing.team2Index);
            table.push_back(std::move(round));
        }
    }
    return table;
}

bool LeagueEncounterUtil::checkIsAnyError(const SeasonTable& table,
                                          const std::string& leagueIndex) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    // Every team plays once a round, so 20 teams need 10 pairings. For an unknown league 0 is
    // expected, and any round with pairings then counts as an error.
    const size_t pairings = league ? size_t(league->teamNum / 2) : 0;
    bool any = false;
    for (const auto& round : table) {
        if (round.size() != pairings) any = true;
        std::set<int> seen;
        for (const auto& p : round) {
            if (p.team1Index == p.team2Index) any = true;
            // The insert fails for a position already seen in this round, at home or away, which
            // means a team would play twice in one week.
            if (!seen.insert(p.team1Index).second) any = true;
            if (!seen.insert(p.team2Index).second) any = true;
        }
    }
    if (any) log::error("error");
    return any;
}

const LeagueEncounterUtil::SeasonTable* LeagueEncounterUtil::seasonTable(
    const std::string& leagueIndex) {
    auto it = cache().find(leagueIndex);
    return it == cache().end() ? nullptr : &it->second;
}

std::vector<EncounterVO> LeagueEncounterUtil::getEncounterList(int round,
                                                               const std::string& leagueIndex) {
    // For a league already in the cache this only reads; otherwise it inserts an entry, so the
    // tables must be in before a worker thread asks.
    initEncounterConf(leagueIndex);
    std::vector<EncounterVO> list;
    // The call above leaves an entry even when it fails, so at() finds one here.
    const SeasonTable& table = cache().at(leagueIndex);
    auto career = CookieForLeague::currentLeagueData();
    // The test for rounds below 1 comes before the cast, which would turn a negative round into a
    // huge number.
    if (!career || round < 1 || size_t(round) > table.size()) return list;
    const TeamStatusList* teams = career->teamsStatus.find(leagueIndex);
    if (!teams) return list;
    for (const auto& p : table[round - 1]) {
        const auto size = int(teams->size());
        // Positions count from 1, hence the lower bound here and the - 1 when the list is indexed.
        if (p.team1Index < 1 || p.team2Index < 1 || p.team1Index > size || p.team2Index > size) {
            log::error("league {} has {} teams, its fixture names {}#{}", leagueIndex, size,
                       p.team1Index, p.team2Index);
            continue;
        }
        EncounterVO evo;
        evo.team1 = (*teams)[p.team1Index - 1]->id;
        evo.team2 = (*teams)[p.team2Index - 1]->id;
        evo.leagueIndex = leagueIndex;
        list.push_back(std::move(evo));
    }
    return list;
}

std::optional<EncounterVO> LeagueEncounterUtil::getEncounterVO(int team, int round,
                                                               const std::string& leagueIndex) {
    for (auto& evo : getEncounterList(round, leagueIndex))
        if (evo.hasTeam(team)) return evo;
    return std::nullopt;
}

int LeagueEncounterUtil::getOpponentTeam(int team, int round, const std::string& leagueIndex) {
    auto evo = getEncounterVO(team, round, leagueIndex);
    if (!evo) return 0;
    return evo->team1 == team ? evo->team2 : evo->team1;
}

}  // namespace brv
