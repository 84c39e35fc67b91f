#pragma once
// The match screen's world in the real toolkit (offscreen): a new career of the shipped world,
// the career and kick scenes defined empty with the career scene loaded, the kick scene
// answered by a script, and the fixtures the screen is opened on.

#include "OffscreenToolkit.hpp"
#include "career/league/AllEncounterUtil.hpp"
#include "career/league/QuickSimulateMatchUtil.hpp"
#include "data/career/CupStatusVO.hpp"
#include "data/career/TeamStatusVO.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "data/text/LM.hpp"
#include "economy/energy/EnergyControler.hpp"
#include "platform/QtTestHost.hpp"
#include "support/HubCareer.hpp"
#include "support/ScriptedKickScene.hpp"

namespace brv::test {

class MatchScreenFixture : private OffscreenToolkit, public QtWindowTest {
protected:
    MatchScreenFixture() : careerFile(engine) {
        LM::CURRENT_LANG(1);
        engine.defineScene("LeagueScene", [](Engine&) {});
        engine.defineScene("KickScene", [](Engine&) {});
        engine.loadScene("LeagueScene");
        driver->frames(1);
        ScriptedKickScene::install(kicks);
        QuickSimulateMatchUtil::initRandom();  // as the title screen does
    }
    ~MatchScreenFixture() override { EnergyControler::destroy(); }

    static LeagueStatusVO& career() { return HubCareer::career(); }
    static EncounterVO leagueFixture() {
        LeagueStatusVO& vo = career();
        return *AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true);
    }
    static int otherClub() {
        for (const auto& team : TeamsConfigProxy::instance().getTeamList())
            if (team->id != career().myTeam && !team->isNationalTeam()) return team->id;
        return 0;
    }
    // A knockout round of a club cup the career takes part in.
    static EncounterVO cupTie(int cupID, int round) {
        auto& cups = career().cupStatus;
        std::erase_if(cups, [cupID](const auto& c) { return c && c->cupID == cupID; });
        auto cup = std::make_shared<CupStatusVO>();
        cup->cupID = cupID;
        cup->round = round;
        EncounterVO evo;
        evo.team1 = career().myTeam;
        evo.team2 = otherClub();
        evo.cupID = cupID;
        for (int team : {evo.team1, evo.team2}) {
            auto record = std::make_shared<TeamStatusVO>();
            record->id = team;
            record->cupID = cupID;
            cup->teamsStatus.push_back(record);
        }
        cups.push_back(cup);
        return evo;
    }

    HubCareer careerFile;
    KickScript kicks;
};

}  // namespace brv::test
