#pragma once
// TODO: owned by the cup rules; the least body that lets the league rules run while no cup is
// running. Replace with the real cup simulation.

#include <memory>
#include <string>

#include "data/career/CupStatusVO.hpp"
#include "data/match/MatchResult.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/league/CupVO.hpp"

namespace brv {

class CupSimulator {
public:
    static void initCup() {}
    static int getCupRoundByLeagueRound(int /*leagueRound*/, const CupVO& /*cvo*/) { return 0; }
    static std::shared_ptr<CupStatusVO> getCupStatusVO(int id) {
        auto career = CookieForLeague::currentLeagueData();
        if (!career) return nullptr;
        for (auto& cup : career->cupStatus)
            if (cup->cupID == id) return cup;
        return nullptr;
    }
    static int getMyTeamByCup(const CupStatusVO& /*cvo*/) {
        auto career = CookieForLeague::currentLeagueData();
        return career ? career->myTeam : 0;
    }
    static std::string getRoundName(const CupStatusVO& /*vo*/, int round, bool /*ignoreRound*/) {
        return std::to_string(round);
    }
    static void handleMyResult(const MatchResult* /*myMatchResult*/, CupStatusVO& /*statusVO*/) {}
    static void handleRestTeamsResults(int /*cupRound*/, int /*cupID*/) {}
    static void handleEndOfRound(CupStatusVO& cupVO, bool /*saveNow*/) { ++cupVO.round; }
    static bool isAllCupEnd() { return true; }
    static int getMyNextCupsLeagueRound() { return 0; }
};

}  // namespace brv
