#pragma once
// A nation of two eight-club leagues (the top one "12_1", the bottom one "12_2", two clubs
// going up and down) with a national team, served in place of the shipped tables, and a career
// at club 1 built on it. Clubs 1..8 start in the top league, 9..16 in the bottom one; each has
// two attackers and three midfielders.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/league/WorldSimulator.hpp"
#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"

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

// A single round robin of n (even) positions by the circle method, as a fixture table.
inline std::string roundRobin(int n) {
    std::vector<int> pos;
    for (int i = 1; i <= n; ++i) pos.push_back(i);
    std::string xml = "<Rounds>";
    for (int r = 0; r < n - 1; ++r) {
        xml += "<R>";
        for (int i = 0; i < n / 2; ++i) {
            int a = pos[static_cast<size_t>(i)], b = pos[static_cast<size_t>(n - 1 - i)];
            if ((r + i) % 2 == 1) std::swap(a, b);
            xml += "<t" + std::to_string(i + 1) + ">" + std::to_string(a) + "#" +
                   std::to_string(b) + "</t" + std::to_string(i + 1) + ">";
        }
        xml += "</R>";
        std::rotate(pos.begin() + 1, pos.end() - 1, pos.end());
    }
    return xml + "</Rounds>";
}

class SmallWorld {
public:
    static std::string twoLeagues() {
        return smallLeague("12_1", 3, "12_1", "12_2", 0, 2) +
               smallLeague("12_2", 1, "12_1", "12_2", 2, 0);
    }
    // No cups unless given a cup table; nothing stands for the shipped one.
    explicit SmallWorld(std::string leagues = twoLeagues(),
                        std::optional<std::string> cups = "<Cups></Cups>") {
        std::filesystem::create_directories(dir);
        engine.setPlatform(std::make_unique<FixedPlatformServices>(dir));
        res.set(LeagueConfProxy::kResource, "<Leagues>" + leagues + "</Leagues>");
        std::string teams;
        for (int id = 1; id <= 16; ++id)
            teams += smallTeam(id, id <= 8 ? "12_1" : "12_2", (id - 1) % 8 + 1, 90.0f - id);
        teams += smallTeam(10012, "12", 1, 80.0f);
        res.set(TeamsConfigProxy::kResource, "<Teams>" + teams + "</Teams>");
        res.set("conf/league/encounters_8", roundRobin(8));
        if (cups) res.set(CupConfProxy::kResource, *cups);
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
        CookieForLeague::setCurrentLeauge(0);
        CookieForLeague::setCurrentLeagueData(career);
    }
    ~SmallWorld() {
        SaveLeagueThread::finishAll();
        CookieForLeague::clearCurrentLeagueData();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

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

    // A data folder of its own for the slot files; the settings store holds the history.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("brv-career-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    Engine engine;
    FixtureResources res;
    std::shared_ptr<LeagueStatusVO> career;
};

}  // namespace brv::test
