/*
 * Creates new careers and books each week's results into the loaded one. initLeague checks its
 * arguments, fills a fresh LeagueStatusVO, makes it the current career and only then has the cups
 * created and the slot written. The weekly functions take no career: they fetch the current one
 * from CookieForLeague and change that record in place. A week is booked in two parts,
 * handleMyResult for the player's fixture and handleRestTeamsResults for the others, and both must
 * run before the round advances, because score lines carry the career's current week.
 * getMatchResults later turns those lines back into results.
 */
#include "career/league/WorldSimulator.hpp"

#include <charconv>
#include <chrono>

#include "base/log/Log.hpp"
#include "career/contract/ContractGenerator.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "career/league/RoundRecordsUtil.hpp"
#include "career/league/UpdateLeagueStatusCommand.hpp"
#include "career/player/WCNeedLevel.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {

namespace {
// The round end clears the chosen kits; a fresh state has the defaults.
const bool registered = GlobalState::add("LeagueClothesSession", [] {
    LeagueClothesSession::myKit = LeagueClothesSession::kDefaultMyKit;
    LeagueClothesSession::enemeyKit = LeagueClothesSession::kDefaultEnemeyKit;
});

// sendJoinWCCondition in the inbox rules compares the career's year with its own constant of the
// same value, so the two have to change together.
constexpr int kStartYear = 2017;
constexpr int kFullEnergy = 6;

// Reads the text before the first separator as a whole number: "12_3" gives 12, and an index
// without a separator is read to its end. The number must fill that text exactly, so "12a_3", "_3"
// and "" all give -1.
int nationOfIndex(const std::string& leagueIndex) {
    int nation = 0;
    const size_t sep = leagueIndex.find(WorldSimulator::hen);
    const char* end = leagueIndex.data() + (sep == std::string::npos ? leagueIndex.size() : sep);
    auto [ptr, ec] = std::from_chars(leagueIndex.data(), end, nation);
    return ec == std::errc() && ptr == end ? nation : -1;
}

// A team the career can start with: known, and listed in a configured league.
bool isPlayableTeam(int teamID) {
    auto team = TeamsConfigProxy::instance().getTeamVOByID(teamID);
    return team && LeagueConfProxy::instance().getLeagueVOByIndex(team->initLeagueIndex);
}

}  // namespace

std::string WorldSimulator::localDateText() {
    const WallClock& clock = Engine::current().wallClock();
    // The offset is added before flooring to days, so the date changes at local midnight: 23:30
    // UTC on 31 December with an offset of 60 minutes becomes 00:30 and gives 1/1 of the next
    // year.
    const auto local = std::chrono::sys_time<std::chrono::milliseconds>(
                           std::chrono::milliseconds(clock.nowUtcMillis())) +
                       std::chrono::minutes(clock.localOffsetMinutes());
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
    return std::to_string(unsigned(day.month())) + "/" + std::to_string(unsigned(day.day())) + "/" +
           std::to_string(int(day.year()));
}

bool WorldSimulator::initLeague(int saveSlotID, int teamID, int myNation,
                                const std::string& myPlayerName) {
    if (teamID <= 0 || !isPlayableTeam(teamID)) {
        log::warn("inaviable team id {}", teamID);
        return false;
    }
    if (myPlayerName.empty()) {
        log::warn("inaviable playerName {}", myPlayerName);
        return false;
    }
    const int slots = int(CookieForLeague::LEAGUE_DATA_NAMES.size());
    if (saveSlotID < 0 || saveSlotID >= slots) {
        log::warn("inaviable saveSlotID {}", saveSlotID);
        return false;
    }
    // Nothing has been changed up to here, so a refused call leaves the loaded career, the kits
    // and the slot's history as they were.
    const std::string name = CookieForLeague::getNameBySlotIndex(saveSlotID);
    auto vo = std::make_shared<LeagueStatusVO>();
    vo->saveSlotID = saveSlotID;
    vo->date = localDateText();
    vo->round = 1;
    vo->season = 1;
    vo->myPlayerName = myPlayerName;
    vo->myTeam = teamID;
    vo->myNationalTeam = 0;
    vo->myNation = myNation;
    // The lookup is used without a null test because isPlayableTeam has already found this team
    // and its league.
    vo->myLeagueIndex = TeamsConfigProxy::instance().getTeamVOByID(teamID)->initLeagueIndex;
    vo->joinNationalTeamLv = WCNeedLevel::getLevel(vo->myLeagueIndex);
    vo->myContract = ContractGenerator().generate(teamID, vo->myLeagueIndex);
    vo->startYear = kStartYear;
    // The starting money is the contract's fee, so the contract has to be generated first; without
    // one the career starts with 0 coins.
    vo->coin = vo->myContract ? vo->myContract->transterFee : 0;
    vo->skill = std::make_shared<PlayerSkillVO>();
    vo->records.clear();
    vo->gotGems = 0;
    vo->finalAwardGot = false;
    vo->lastTrainTime = 0;
    vo->lastGotDailyAwardTime = 0;
    vo->energy = kFullEnergy;
    vo->gems = 0;
    // Finished seasons of an earlier career in this slot would otherwise count as this one's, and
    // the inbox's first-season gifts, which need an empty history, would not be sent.
    CookieForHistory::setHistory(saveSlotID, {});
    initTeamStatus(*vo);
    // A level of 1 or lower puts the player in the national team from the start. Otherwise the
    // field stays 0, which the inbox rules read as having no national team.
    if (vo->myNationalTeam == 0 && vo->joinNationalTeamLv <= 1)
        vo->myNationalTeam = TeamsConfigProxy::instance().getNationalTeam(myNation);
    CookieForLeague::remove(name, saveSlotID);
    // initCup takes no career, so the new record has to be the current one before it runs. The
    // slot is written after it, once the record is complete.
    CookieForLeague::setCurrentLeagueData(vo);
    // The creation screens open the hub without a new career scene: the first match's kits
    // must be decided from the clubs, not left at whatever an earlier career had.
    LeagueClothesSession::myKit = 0;
    LeagueClothesSession::enemeyKit = 0;
    CupSimulator::initCup();
    if (!CookieForLeague::createLeagueData(*vo, name)) {
        log::error("the new career of {} could not be written to {}", myPlayerName, name);
        return false;
    }
    // Reading the slot back names it as the current one, so later saves go to it.
    CookieForLeague::setCurrentLeauge(name);
    log::info(">>>>>>>>>>>>>>>>>>>>>> init league {}", myPlayerName);
    return true;
}

void WorldSimulator::initTeamStatus(LeagueStatusVO& vo) {
    vo.teamsStatus.clear();
    auto& leagues = LeagueConfProxy::instance();
    for (const auto& team : TeamsConfigProxy::instance().getTeamList()) {
        // Teams skipped here get no season record, so getTeamLeagueIndex finds no league for them.
        if (team->initLeagueIndex.empty() || !leagues.getLeagueVOByIndex(team->initLeagueIndex))
            continue;
        auto record = std::make_shared<TeamStatusVO>();
        record->leagueIndex = team->initLeagueIndex;
        record->id = team->id;
        // The id must be set before this call, which uses it to look up how many goal and assist
        // counters the team needs.
        resetTeamStatusVO(*record);
        vo.teamsStatus[team->initLeagueIndex].push_back(std::move(record));
    }
    checkIsErrorForTeamNum(vo);
}

void WorldSimulator::resetTeamStatusVO(TeamStatusVO& s) {
    s.win = s.lose = s.goals = s.beGoals = s.draw = s.playedRound = 0;
    s.simpleRoundRecords.clear();
    auto team = TeamsConfigProxy::instance().getTeamVOByID(s.id);
    // assign replaces the old counters, so their number follows the team table again. A team with
    // three attackers gets {0, 0, 0}; an unknown id leaves both lists empty.
    s.aiPlayerGoals.assign(team ? team->attackPlayers.size() : 0, 0);
    s.aiPlayerAssits.assign(team ? team->middlePlayers.size() : 0, 0);
}

void WorldSimulator::checkIsErrorForTeamNum(const LeagueStatusVO& statusVO) {
    if (!isEditorRun()) return;
    for (const auto& [index, list] : statusVO.teamsStatus) {
        const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
        // A league missing from the configuration counts as 0 teams, so clubs listed under it are
        // reported too. The check only logs and leaves the lists alone.
        const int teamNum = league ? league->teamNum : 0;
        if (int(list.size()) != teamNum)
            log::error("fatal error {}'s team num {}/{}", index, list.size(), teamNum);
    }
}

std::string WorldSimulator::getTeamLeagueIndex(int team) {
    auto career = CookieForLeague::currentLeagueData();
    return career ? getTeamLeagueIndex(*career, team) : std::string();
}

std::string WorldSimulator::getTeamLeagueIndex(const LeagueStatusVO& vo, int team) {
    auto config = TeamsConfigProxy::instance().getTeamVOByID(team);
    if (!config) return {};
    // The live lists are searched because promotion and relegation move clubs away from their
    // initLeagueIndex; the configuration only supplies the nation, which spares going through
    // other nations' leagues.
    for (const auto& [index, list] : vo.teamsStatus) {
        if (nationOfIndex(index) != config->nationID) continue;
        for (const auto& record : list)
            if (record->id == team) return index;
    }
    return {};
}

bool WorldSimulator::isSeasonEnd(int round, const std::string& leagueIndex) {
    const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    // With 38 rounds, weeks 1 to 38 are in season and 39 is the first one past it. An unknown
    // league has 0 rounds and so counts as ended from week 1.
    return round >= (league ? league->totalRounds : 0) + 1;
}

bool WorldSimulator::isMySeasonEnd() {
    auto career = CookieForLeague::currentLeagueData();
    return career && isSeasonEnd(career->round, career->myLeagueIndex);
}

bool WorldSimulator::isAllLeagueEnd(int round) {
    auto career = CookieForLeague::currentLeagueData();
    // Without a career every league counts as ended, whereas isMySeasonEnd answers false in that
    // case.
    if (!career) return true;
    // The longest league decides: with seasons of 34 and 38 rounds the answer turns true at week
    // 39.
    for (const auto& entry : career->teamsStatus)
        if (!isSeasonEnd(round, entry.first)) return false;
    return true;
}

void WorldSimulator::handleMyResult(const MatchResult* myMatchResult, int round) {
    if (!myMatchResult) return;
    auto career = CookieForLeague::currentLeagueData();
    if (!career) {
        log::warn(" fatal error , data is broken !");
        return;
    }
    // A result past the season's last week is dropped whole, with neither a table booking nor a
    // match record.
    if (isSeasonEnd(round, getTeamLeagueIndex(*career, career->myTeam))) {
        log::warn("round is bigger than maxRounds {}", round);
        return;
    }
    // This comes first because it can throw: when the two teams do not share a league, no match
    // record is added and the kits stay as chosen.
    UpdateLeagueStatusCommand().excute(*myMatchResult, *career);
    career->records.push_back(RoundRecordsUtil::fromResult(*myMatchResult, career->myTeam, round));
    LeagueClothesSession::myKit = 0;
    LeagueClothesSession::enemeyKit = 0;
}

void WorldSimulator::handleRestTeamsResults(int round) {
    auto career = CookieForLeague::currentLeagueData();
    if (!career) return;
    for (const auto& entry : career->teamsStatus) {
        for (const auto& evo : LeagueEncounterUtil::getEncounterList(round, entry.first)) {
            // handleMyResult books this fixture; simulating it here as well would count it twice.
            if (evo.hasTeam(career->myTeam)) continue;
            MatchResult result =
                QuickSimulateMatchUtil::getResult(evo.team1, evo.team2, true, false);
            UpdateLeagueStatusCommand().excute(result, *career);
        }
    }
}

std::vector<MatchResult> WorldSimulator::getMatchResults(int round,
                                                         const std::string& leagueIndex) {
    std::vector<MatchResult> results;
    auto career = CookieForLeague::currentLeagueData();
    const TeamStatusList* teams = career ? career->teamsStatus.find(leagueIndex) : nullptr;
    if (!teams) return results;
    for (const auto& team : *teams) {
        for (const auto& line : team->simpleRoundRecords) {
            if (line.round != round) continue;
            // Each match has a line in both teams' records, so only the home line is taken. If
            // team 7 beats team 9 by 2-0 at home, team 7's line yields the result and team 9's
            // yields nothing.
            if (line.isHome) {
                MatchResult r;
                r.team1 = line.myTeam;
                r.team2 = line.opponentTeam;
                r.team1Goals = line.myTeamGoals;
                r.team2Goals = line.opponentGoals;
                results.push_back(r);
            }
            break;  // only the team's first line of that week counts
        }
    }
    return results;
}

}  // namespace brv
