#pragma once
// A nation of two eight-club leagues (the top one "12_1", the bottom one "12_2", two clubs
// going up and down) with a national team, served in place of the shipped tables, and a career
// at club 1 built on it. Clubs 1..8 start in the top league, 9..16 in the bottom one; each has
// two attackers and three midfielders.

#include <memory>
#include <string>

#include "career/league/WorldSimulator.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv::test {

inline std::string smallLeague(const std::string& index, int difficulty, const std::string& up,
                               const std::string& down, int upNum, int downNum) {
    return "<league><index>" + index + "</index><name>L" + index +
           "</name><teamNum>8</teamNum><counterNum>2</counterNum><totalRounds>14</totalRounds>"
           "<difficulty>" +
           std::to_string(difficulty) + "</difficulty><upLeagueIndex>" + up +
           "</upLeagueIndex><downLeagueIndex>" + down + "</downLeagueIndex><upTeamNum>" +
           std::to_string(upNum) + "</upTeamNum><downTeamNum>" + std::to_string(downNum) +
           "</downTeamNum></league>";
}

inline std::string smallTeam(int id, const std::string& leagueIndex, int order, float ability) {
    return "<Team><id>" + std::to_string(id) + "</id><name>Full " + std::to_string(id) +
           "</name><nick>T" + std::to_string(id) + "</nick><leagueIndex>" + leagueIndex +
           "</leagueIndex><ability>" + std::to_string(ability) + "</ability><abilityOrder>" +
           std::to_string(order) + "</abilityOrder><star>3</star><needPlayerLevel>1" +
           "</needPlayerLevel><kit>4</kit><playersAttack>A" + std::to_string(id) + "a|A" +
           std::to_string(id) + "b</playersAttack><playersMiddle>M" + std::to_string(id) + "a|M" +
           std::to_string(id) + "b|M" + std::to_string(id) + "c</playersMiddle></Team>";
}

class SmallWorld {
public:
    explicit SmallWorld(std::string leagues = smallLeague("12_1", 3, "12_1", "12_2", 0, 2) +
                                              smallLeague("12_2", 1, "12_1", "12_2", 2, 0)) {
        res.set(LeagueConfProxy::kResource, "<Leagues>" + leagues + "</Leagues>");
        std::string teams;
        for (int id = 1; id <= 16; ++id)
            teams += smallTeam(id, id <= 8 ? "12_1" : "12_2", (id - 1) % 8 + 1, 90.0f - id);
        teams += smallTeam(10012, "12", 1, 80.0f);
        res.set(TeamsConfigProxy::kResource, "<Teams>" + teams + "</Teams>");
        career = std::make_shared<LeagueStatusVO>();
        career->myPlayerName = "Me";
        career->myTeam = 1;
        career->myNation = 12;
        career->myLeagueIndex = "12_1";
        for (int id = 1; id <= 16; ++id) {
            auto t = std::make_shared<TeamStatusVO>();
            t->id = id;
            t->leagueIndex = id <= 8 ? "12_1" : "12_2";
            WorldSimulator::resetTeamStatusVO(*t);
            career->teamsStatus[t->leagueIndex].push_back(t);
        }
        CookieForLeague::setCurrentLeagueData(career);
    }
    ~SmallWorld() { CookieForLeague::clearCurrentLeagueData(); }

    TeamStatusVO& team(int id) {
        for (auto& [index, list] : career->teamsStatus)
            for (auto& t : list)
                if (t->id == id) return *t;
        throw std::out_of_range("no team " + std::to_string(id));
    }
    // Sets a record's results directly: wins, draws, goals for and against.
    void result(int id, int win, int draw, int goals, int beGoals) {
        TeamStatusVO& t = team(id);
        t.win = win;
        t.draw = draw;
        t.goals = goals;
        t.beGoals = beGoals;
    }

    FixtureResources res;
    std::shared_ptr<LeagueStatusVO> career;
};

}  // namespace brv::test
