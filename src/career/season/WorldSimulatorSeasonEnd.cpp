// The season end of WorldSimulator: history, the move to the next club, the next year's cups,
// promotion and relegation, and the save. Main thread only.
#include <algorithm>

#include "base/log/Log.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/league/WorldSimulator.hpp"
#include "career/mail/HandleMailCommand.hpp"
#include "career/player/ExpUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/config/GameConfig.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {
namespace {

// The new season's contract, fee and inbox; the offer list and this season's matches go.
void startNextSeason(LeagueStatusVO& vo) {
    // This refers to the object that nextContract holds, so nextContract may only be cleared after
    // the team and the contract have been read from it.
    const PendingContractVO& next = *vo.nextContract;
    vo.myTeam = next.team;
    vo.season += 1;
    vo.round = 1;
    vo.records.clear();
    vo.expectTeams.clear();
    vo.mails.clear();
    vo.pendingContracts.clear();
    // A clone keeps the running contract separate from the offer; an offer without contract terms
    // gives a default contract, so myContract is never null afterwards.
    vo.myContract = next.contract ? next.contract->clone() : std::make_shared<ContractVO>();
    vo.nextContract = nullptr;
    vo.finalAwardGot = false;
    vo.finishContract = false;
    // The fee comes from the contract just put in place, so this has to follow its assignment.
    vo.coin += vo.myContract->transterFee;
}

// A nation's team is given once: a player who has one keeps it, and one below the required level
// is looked at again at the next season end.
void callUpToNationalTeam(LeagueStatusVO& vo) {
    if (vo.myNationalTeam != 0 || ExpUtil::currentLevel() < vo.joinNationalTeamLv) return;
    vo.myNationalTeam = TeamsConfigProxy::instance().getNationalTeam(vo.myNation);
}

// The league a club of that league moves to by its final place, or its own league.
std::string movedTo(const TeamStatusVO& team, const LeagueVO& league, const TeamStatusList& table,
                    const LeagueStatusVO& vo) {
    // Stays empty for a club in neither zone, and also when the league names no league to move to
    // in that direction. Both cases keep the club in its league.
    std::string target;
    if (StatisticsUtil::isInUpgrade(team.id, &table))
        target = league.upLeagueIndex;
    else if (StatisticsUtil::isInDegrade(team.id, &table))
        target = league.downLeagueIndex;
    if (target.empty()) return league.index;
    const LeagueVO* to = LeagueConfProxy::instance().getLeagueVOByIndex(target);
    // Requiring a list in teamsStatus lets setUpAndDownteams find a place for each club that
    // moves.
    if (!to || to->nationID != league.nationID || !vo.teamsStatus.contains(target)) {
        // Sizes would no longer add up: the club stays where it is.
        log::error("league {} moves club {} to {}, which is no league of its nation", league.index,
                   team.id, target);
        return league.index;
    }
    return target;
}

}  // namespace

// Needs an accepted next contract and changes nothing without one. The order matters, because each
// step reads what an earlier one leaves or a later one wipes out.
void WorldSimulator::handleEndOfSeason() {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career || !career->nextContract) {
        log::error("a season cannot end without an accepted next contract");
        return;
    }
    LeagueStatusVO& vo = *career;
    // Must come before startNextSeason, which sets the round back to 1 and clears the records; the
    // check for a finished season would then fail.
    recordMyHistroy();
    startNextSeason(vo);
    callUpToNationalTeam(vo);
    // The club cups draw on the finished tables, which the moves below reset.
    CupSimulator::initCup();
    setUpAndDownteams();
    // The player's new club may itself have just been promoted or relegated, so its league is
    // looked up only after the moves.
    vo.myLeagueIndex = getTeamLeagueIndex(vo.myTeam);
    if (!GameConfig::AUTO_PLAY())
        log::info(">>> new season {}  with team:{}  {}", vo.season, vo.myTeam, vo.myLeagueIndex);
    HandleMailCommand().excute(false);
    // Saved last, so that the stored career holds the new season complete with its moves and mail
    // handling.
    CookieForLeague::saveCurrentLeague();
}

void WorldSimulator::recordMyHistroy() {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career) return;
    const LeagueStatusVO& vo = *career;
    auto mine = vo.myTeamStatus();
    const LeagueVO* league =
        mine ? LeagueConfProxy::instance().getLeagueVOByIndex(mine->leagueIndex) : nullptr;
    // The round must have passed the league's last one: with 38 rounds, round 39 is recorded and
    // round 38 is refused with a warning.
    if (!league || vo.round <= league->totalRounds) {
        log::warn("season {} is in round {} ,cant start next season", vo.season, vo.round);
        return;
    }
    std::optional<std::vector<HistroyVO>> stored = CookieForHistory::getHistory(vo.saveSlotID);
    if (!stored) log::error("the history of slot {} is unreadable; it starts anew", vo.saveSlotID);
    std::vector<HistroyVO> seasons = stored ? std::move(*stored) : std::vector<HistroyVO>{};
    HistroyVO record = MakeHistroyVOUtil::make(vo);
    // There is one entry per season, so recording the same season again replaces its entry instead
    // of adding a second.
    auto same = std::find_if(seasons.begin(), seasons.end(),
                             [&](const HistroyVO& h) { return h.season == record.season; });
    if (same != seasons.end()) {
        log::warn("histroy repeat {}", record.season);
        *same = std::move(record);
    } else {
        seasons.push_back(std::move(record));
    }
    CookieForHistory::setHistory(vo.saveSlotID, seasons);
}

// Works in two passes: the first writes each club's new league into its record, the second empties
// all lists and refills them from those records. Moving clubs at once would alter tables that are
// still to be read.
void WorldSimulator::setUpAndDownteams() {
    const auto career = CookieForLeague::currentLeagueData();
    if (!career) return;
    LeagueStatusVO& vo = *career;
    // Decide every move on the unchanged final tables first.
    TeamStatusList moved;
    for (auto& [index, teams] : vo.teamsStatus) {
        const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
        TeamStatusList table = StatisticsUtil::getSortedTeams(index);
        for (const auto& team : teams) {
            if (!team) continue;
            // Changing leagueIndex does not disturb the tables still to come, since getSortedTeams
            // picks clubs by the list they are in. A league without configuration leaves its
            // clubs' index as it was.
            if (league) team->leagueIndex = movedTo(*team, *league, table, vo);
            moved.push_back(team);
        }
    }
    // From here until the refill, moved is what still refers to the clubs.
    for (auto& [index, teams] : vo.teamsStatus) teams.clear();
    for (const auto& team : moved) {
        resetTeamStatusVO(*team);
        TeamStatusList* list = vo.teamsStatus.find(team->leagueIndex);
        if (!list) {
            log::error("club {} has no league {}", team->id, team->leagueIndex);
            continue;
        }
        list->push_back(team);
    }
    checkIsErrorForTeamNum(vo);
}

}  // namespace brv
