#pragma once
// A nation of three divisions served in place of the shipped tables, and a loaded career in
// it: "12_1" (difficulty 3, 20 clubs, 38 rounds, ids 1..20), "12_2" (difficulty 2, 12 clubs,
// 22 rounds, ids 21..32) and "12_3" (difficulty 1, 12 clubs, 22 rounds, ids 33..44), three
// clubs going up and down. Clubs rank by id within their league; the top four of "12_1" and the top
// six of the others play club cup 5. Required levels: 20 + id at the top, id - 15 in the middle, 1
// at the bottom; stars: 10 - id at the top, 4 below.

#include <string>

#include "career/league/WorldSimulator.hpp"
#include "career/support/LoadedCareer.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"

namespace brv::test {

struct OfferLeague {
    const char* index;
    int difficulty, teams, rounds;
    const char *up, *down;
    int upNum, downNum, firstId;
};
inline constexpr OfferLeague kOfferLeagues[] = {
    {"12_1", 3, 20, 38, "12_1", "12_2", 0, 3, 1},
    {"12_2", 2, 12, 22, "12_1", "12_3", 3, 3, 21},
    {"12_3", 1, 12, 22, "12_2", "12_3", 3, 0, 33},
};

class OfferWorld : public LoadedCareer {
protected:
    OfferWorld() {
        std::string leagues, teams;
        for (const OfferLeague& l : kOfferLeagues) {
            leagues += leagueRow(l);
            for (int order = 1; order <= l.teams; ++order) teams += teamRow(l, order);
        }
        res_.set(LeagueConfProxy::kResource, "<Leagues>" + leagues + "</Leagues>");
        res_.set(TeamsConfigProxy::kResource, "<Teams>" + teams + "</Teams>");
        res_.set(CupConfProxy::kResource, std::string(kCups));
        for (const OfferLeague& l : kOfferLeagues) {
            for (int id = l.firstId; id < l.firstId + l.teams; ++id) {
                auto t = std::make_shared<TeamStatusVO>();
                t->id = id;
                t->leagueIndex = l.index;
                WorldSimulator::resetTeamStatusVO(*t);
                career_->teamsStatus[l.index].push_back(t);
            }
        }
        joinClub(33, "12_3");
    }

    void joinClub(int team, const std::string& league) {
        career_->myTeam = team;
        career_->myLeagueIndex = league;
        CookieForLeague::setCurrentLeagueData(career_);
    }
    // Places clubs in their league's table by points: earlier in the list, higher.
    void standings(std::initializer_list<int> best) {
        int points = 100;
        for (int id : best)
            for (auto& [index, list] : career_->teamsStatus)
                for (auto& t : list)
                    if (t->id == id) t->win = points--;
    }
    static float abilityOf(int id) {
        switch (id) {
            case 1:
                return 90.0f;
            case 2:
                return 89.9f;
            case 3:
                return 89.8f;
            case 4:
                return 86.0f;
            case 5:
                return 84.0f;
            default:
                return 80.0f - static_cast<float>(id) * 0.5f;
        }
    }

    FixtureResources res_;

private:
    static std::string leagueRow(const OfferLeague& l) {
        return "<league><index>" + std::string(l.index) + "</index><name>League " + l.index +
               "</name><teamNum>" + std::to_string(l.teams) +
               "</teamNum><counterNum>2</counterNum><totalRounds>" + std::to_string(l.rounds) +
               "</totalRounds><difficulty>" + std::to_string(l.difficulty) +
               "</difficulty><upLeagueIndex>" + l.up + "</upLeagueIndex><downLeagueIndex>" +
               l.down + "</downLeagueIndex><upTeamNum>" + std::to_string(l.upNum) +
               "</upTeamNum><downTeamNum>" + std::to_string(l.downNum) + "</downTeamNum></league>";
    }
    static std::string teamRow(const OfferLeague& l, int order) {
        int id = l.firstId + order - 1;
        int level = l.difficulty == 3 ? 20 + id : l.difficulty == 2 ? id - 15 : 1;
        int star = l.difficulty == 3 ? 10 - id % 10 : 4;
        std::string s = std::to_string(id);
        return "<Team><id>" + s + "</id><name>Club " + s + "</name><nick>C" + s +
               "</nick><leagueIndex>" + l.index + "</leagueIndex><ability>" +
               std::to_string(abilityOf(id)) + "</ability><abilityOrder>" + std::to_string(order) +
               "</abilityOrder><star>" + std::to_string(star) + "</star><needPlayerLevel>" +
               std::to_string(level) + "</needPlayerLevel><kit>4</kit><playersAttack>A" + s + "|B" +
               s + "</playersAttack><playersMiddle>M" + s + "|N" + s + "</playersMiddle></Team>";
    }
    static constexpr const char* kCups =
        "<Cups><cup><id>5</id><name>Masters Cup</name><homeAwayRound>0</homeAwayRound>"
        "<nationalMatch>0</nationalMatch><startYear>2017</startYear><intervalYear>1"
        "</intervalYear><difficulty>4</difficulty><maxTeams>16</maxTeams><zone>1</zone>"
        "<awardGems>100</awardGems><have3rdMatch>0</"
        "have3rdMatch><teams>12_1#1_4|12_2#1_6|12_3#1_6</teams>"
        "<roundsArr>3|5|7|9|11|13</roundsArr></cup></Cups>";
};

}  // namespace brv::test
