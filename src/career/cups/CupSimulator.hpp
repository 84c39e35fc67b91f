#pragma once
// TODO: taken over by the cup rules; only what the season statistics need is here. The cups of
// the current career: entrants, sides, placings and champions.

#include <algorithm>
#include <memory>
#include <vector>

#include "career/league/EncounterVO.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/match/MatchResult.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {

class CupSimulator {
public:
    // The player's side in that cup: his national team in a national cup, else his club.
    static int getMyTeamByCup(const CupStatusVO& cvo) {
        const auto& career = CookieForLeague::currentLeagueData();
        const CupVO* cup = CupConfProxy::instance().getCupVO(cvo.cupID);
        if (!career) return 0;
        return cup && cup->isNationalMatch ? career->myNationalTeam : career->myTeam;
    }
    // The running cup with that id, or null.
    static std::shared_ptr<CupStatusVO> getCupStatusVO(int id) {
        if (const auto& career = CookieForLeague::currentLeagueData())
            for (const auto& cup : career->cupStatus)
                if (cup && cup->cupID == id) return cup;
        return nullptr;
    }
    // TODO: the two-leg rule. Who goes through after the player's match just played: -1 team1,
    // 1 team2, 0 level (extra time); the one-leg rule only.
    static int getResultOf2Teams(const EncounterVO& /*evo*/, const MatchResult& result) {
        if (result.team1Goals > result.team2Goals) return -1;
        if (result.team1Goals < result.team2Goals) return 1;
        return 0;
    }
    // The tie's aggregate as the cup's records hold it: goals and shoot-out goals of each side
    // against the other in that round (and the first leg before it, past the group stage).
    static MatchResult getAggMatchResult(int team1, int team2, int round,
                                         const CupStatusVO& statusVO) {
        MatchResult agg;
        agg.team1 = team1;
        agg.team2 = team2;
        const CupVO* cup = CupConfProxy::instance().getCupVO(statusVO.cupID);
        int groupRounds = cup ? cup->totalRoundsInGroupStage() : 0;
        auto sum = [&](int team, int other) {
            int goals = 0;
            for (const auto& t : statusVO.teamsStatus)
                if (t && t->id == team)
                    for (const auto& r : t->simpleRoundRecords)
                        if (r.opponentTeam == other &&
                            (r.round == round || (r.round == round - 1 && round - 1 > groupRounds)))
                            goals += r.myTeamGoals + r.myPenGoals;
            return goals;
        };
        agg.team1Goals = sum(team1, team2);
        agg.team2Goals = sum(team2, team1);
        return agg;
    }
    static bool isTeamJoinedCup(int team, const CupStatusVO& cvo) {
        return std::any_of(cvo.teamsStatus.begin(), cvo.teamsStatus.end(),
                           [&](const auto& t) { return t && t->id == team; });
    }
    // The running cups the team is an entrant of, in career order.
    static std::vector<std::shared_ptr<CupStatusVO>> getCupsOfTeam(int team) {
        std::vector<std::shared_ptr<CupStatusVO>> out;
        if (const auto& career = CookieForLeague::currentLeagueData())
            for (const auto& cup : career->cupStatus)
                if (cup && isTeamJoinedCup(team, *cup)) out.push_back(cup);
        return out;
    }
    // The league week of a cup round; 0 when it is not scheduled.
    static int getLeagueRoundByCupRound(int cupRound, const CupVO& cvo) {
        if (cupRound < 1 || cupRound > static_cast<int>(cvo.roundsArr.size())) return 0;
        return cvo.roundsArr[static_cast<size_t>(cupRound - 1)];
    }
    // TODO: placing code of the team in the cup (1 winner, 2 runner-up, ...).
    static int getOrder(int /*myTeam*/, const CupStatusVO& /*cvo*/) { return 0; }
    // TODO: the player's place among the cup's scorers (assisters); 0 when the team is no
    // entrant, -1 when the player is not listed.
    static int scorerOrder(int /*cupID*/, int /*team*/) { return -1; }
    static int assistOrder(int /*cupID*/, int /*team*/) { return -1; }
    // TODO: the winner of a finished cup; 0 while it runs.
    static int getCupChampion(const CupStatusVO& /*vo*/) { return 0; }
    // TODO: no running cup has a next pairing for the player's side.
    static bool isAllMyCupEnd() { return true; }
    // TODO: creates the cups of the career's current year.
    static void initCup() {}
};

}  // namespace brv
