/*
 * Checks which facts the league news takes from a career and when it yields a text. A new career
 * is carried through one closed week, with the facts read before and after it. Whether a league
 * match is on comes from the session and not from the career, so each test that expects news sets
 * the fixture first. Once a week is closed, the career is fetched again and the next round's
 * fixture is set.
 */
#include <gtest/gtest.h>

#include "career/CareerFixture.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/news/LeagueNews.hpp"
#include "career/session/LeagueSession.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GameObject.hpp"

namespace brv {
namespace {

class LeagueNewsTest : public test::CareerFixture {
protected:
    // Creates the session component on first use only; a later call gets the same one, so an
    // encounter set earlier stays in place.
    LeagueSession& session() {
        if (!LeagueSession::hasInstance())
            GameObject::create("LeagueSession")->addComponent<LeagueSession>();
        return LeagueSession::instance();
    }
    void playLeagueFixture(const LeagueStatusVO& vo) {
        session().setEvo(
            LeagueEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex));
    }
};

TEST_F(LeagueNewsTest, TheCareerFillsTheFactsAfterEachLeagueWeek) {
    auto vo = newCareer();
    playLeagueFixture(*vo);
    NewsFacts before = LeagueNews::factsOf(*vo);
    EXPECT_TRUE(before.isLeague);
    EXPECT_TRUE(before.records.empty());
    // The fixture is already set, yet the opponent stays 0 until a week has been played.
    EXPECT_EQ(before.opponentTeam, 0);
    EXPECT_EQ(before.playerName, "Ana Kolar");

    ASSERT_TRUE(closeWeek());  // a 2-1 win with one goal of the player
    vo = CookieForLeague::currentLeagueData();
    // The session still holds the fixture of round 1, so it is set again for round 2.
    playLeagueFixture(*vo);
    NewsFacts after = LeagueNews::factsOf(*vo);
    ASSERT_EQ(after.records.size(), 1u);
    EXPECT_EQ(after.records[0].points, 3);
    EXPECT_EQ(after.records[0].playerGoals, 1);
    EXPECT_EQ(after.seasonGoals, 1);
    EXPECT_EQ(after.round, 2);
    EXPECT_GE(after.teamOrder, 1);
    EXPECT_NE(after.opponentTeam, 0);

    // The first win with a goal is high-priority news naming the player's club.
    auto text = LeagueNews::getEnableNews(*vo);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find(TeamsConfigProxy::instance().getTeamVOByID(vo->myTeam)->name),
              std::string::npos)
        << *text;
}

TEST_F(LeagueNewsTest, OnlyALeagueFixtureHasNews) {
    auto vo = newCareer();
    EXPECT_FALSE(LeagueNews::factsOf(*vo).isLeague) << "no fixture being played";
    EncounterVO cup;
    cup.team1 = vo->myTeam;
    cup.team2 = vo->myTeam + 1;
    // A cup id without a league index makes this a cup match, though the player's club takes part.
    cup.cupID = 5;
    session().setEvo(cup);
    EXPECT_FALSE(LeagueNews::getEnableNews(*vo).has_value());
}

}  // namespace
}  // namespace brv
