#pragma once
// TODO: taken over by the league rules; only what the season end and the standings need is
// here. The owner of the league world inside one career: the team tables, the league a team
// plays in and the season end.

#include <memory>
#include <string>

#include "data/career/TeamStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv {

class WorldSimulator {
public:
    static constexpr char hen = '_';

    // The league under which the team is listed now (only its own nation's leagues are
    // searched); empty when none.
    static std::string getTeamLeagueIndex(int team) {
        const auto& career = CookieForLeague::currentLeagueData();
        auto vo = TeamsConfigProxy::instance().getTeamVOByID(team);
        if (!career || !vo) return {};
        for (const auto& [index, teams] : career->teamsStatus) {
            if (index.substr(0, index.find(hen)) != std::to_string(vo->nationID)) continue;
            for (const auto& t : teams)
                if (t && t->id == team) return index;
        }
        return {};
    }

    // Clears a season record, keeping id and league, with one counter per configured player.
    static void resetTeamStatusVO(TeamStatusVO& s) {
        s.win = s.lose = s.goals = s.beGoals = s.draw = s.playedRound = 0;
        s.simpleRoundRecords.clear();
        auto vo = TeamsConfigProxy::instance().getTeamVOByID(s.id);
        s.aiPlayerGoals.assign(vo ? vo->attackPlayers.size() : 0, 0);
        s.aiPlayerAssits.assign(vo ? vo->middlePlayers.size() : 0, 0);
    }

    // Season end: stores the finished season, moves the player to the next contract's club,
    // creates the next year's cups, promotes and relegates, runs the inbox rules and saves.
    // Needs an accepted next contract.
    static void handleEndOfSeason();
    // Stores the finished season in the slot's history (replacing one of the same season).
    static void recordMyHistroy();
    // Moves promoted and relegated clubs by the final tables and resets every club's season.
    static void setUpAndDownteams();
};

}  // namespace brv
