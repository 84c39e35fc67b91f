/*
 * Checks how match records turn stored goals, minutes and drawn numbers into results. A match
 * result is judged from one team's side, with shoot-out goals breaking a level score, and the best
 * player is found by comparing points. An event turns its half and extra-time flags into a match
 * minute. The session is one shared object that exists only between init and destroy.
 */
#include <gtest/gtest.h>

#include "data/match/MatchEventVO.hpp"
#include "data/match/MatchResult.hpp"
#include "data/match/MatchSession.hpp"

namespace brv {
namespace {

TEST(MatchResult, ShootOutGoalsDecideAndAStrangerGetsTeamTwosSide) {
    MatchResult r;
    r.team1 = 1;
    r.team2 = 2;
    // Level at 2:2, so the shoot-out's 4:3 decides; once that is 4:4 the match is a draw.
    r.team1Goals = r.team2Goals = 2;
    r.team1PenGoals = 4;
    r.team2PenGoals = 3;
    EXPECT_TRUE(r.isWin(1));
    EXPECT_TRUE(r.isLose(2));
    EXPECT_FALSE(r.isDraw(1));
    // Id 77 is neither team and is judged as team 2, which has lost.
    EXPECT_TRUE(r.isLose(77));
    r.team2PenGoals = 4;
    EXPECT_TRUE(r.isDraw(2));
    EXPECT_FALSE(r.isWin(1));
}

TEST(MatchResult, ManOfTheMatchTable) {
    struct Case {
        int playerGoals, playerAssist;
        std::vector<int> goals1, assists1, goals2;
        bool star;
    };
    // A goal counts 2 and an assist 1, added up per index within a side. In the third case index 0
    // has 2 + 1 = 3 against the player's 2. In the last, two goals by index 2 make 4 against the
    // player's 2 + 1 = 3.
    const Case cases[] = {
        {0, 0, {}, {}, {}, true},       // nobody did anything
        {1, 0, {0}, {}, {}, true},      // 2 against 2: a tie goes to the player
        {1, 0, {0}, {0}, {}, false},    // goal and assist under one index make 3
        {1, 0, {0}, {1}, {}, true},     // other indexes count apart
        {0, 1, {}, {}, {3}, false},     // the other side's scorer
        {1, 1, {2, 2}, {}, {}, false},  // two goals of one scorer
    };
    for (const Case& c : cases) {
        MatchResult r;
        r.playerGoals = c.playerGoals;
        r.playerAssist = c.playerAssist;
        r.team1GoalPlayers = c.goals1;
        r.team1AssitsPlayers = c.assists1;
        r.team2GoalPlayers = c.goals2;
        EXPECT_EQ(r.isManOfMatch(), c.star) << c.playerGoals << " " << c.playerAssist;
    }
}

TEST(MatchEventVO, MinutesAndDrawnKinds) {
    MatchEventVO e;
    e.time = 3;
    // Minute 3 of the second half is 45 + 3 = 48.
    EXPECT_EQ(e.fullTime(), 48);  // second half
    e.isFirstHalf = true;
    EXPECT_EQ(e.fullTime(), 3);
    e.isExtraTime = true;
    // With the first-half flag still set, extra time begins at 90: 90 + 3 = 93.
    EXPECT_EQ(e.fullTime(), 93);
    e.homeTeam = 1;
    e.awayTeam = 2;
    e.attackTeam = 2;
    EXPECT_EQ(e.defenceTeam(), 1);

    // A limit belongs to the kind that starts there: 1.99 is still a penalty, 2.0 already a free
    // kick. From 25 up to 100 the kick is a normal one.
    EXPECT_EQ(MatchEventVO::kickTypeFor(0.0f), KickType::PENALTY);
    EXPECT_EQ(MatchEventVO::kickTypeFor(1.99f), KickType::PENALTY);
    EXPECT_EQ(MatchEventVO::kickTypeFor(2.0f), KickType::FREEKICK);
    EXPECT_EQ(MatchEventVO::kickTypeFor(12.0f), KickType::SLIDELINE);
    EXPECT_EQ(MatchEventVO::kickTypeFor(20.0f), KickType::CORNOR);
    EXPECT_EQ(MatchEventVO::kickTypeFor(25.0f), KickType::NORMAL);
    EXPECT_EQ(MatchEventVO::kickTypeFor(100.0f), KickType::NORMAL);
    // Repeated over many new events because a single one could be a shot by chance.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(isShot(MatchEventVO().action));
}

TEST(MatchSession, LivesFromInitToDestroy) {
    EXPECT_EQ(MatchSession::instance(), nullptr);
    MatchSession::init();
    ASSERT_NE(MatchSession::instance(), nullptr);
    MatchSession::instance()->hadFreeKick = true;
    // A second init replaces the running session instead of keeping it, so flags from the last
    // match do not carry over.
    MatchSession::init();
    EXPECT_FALSE(MatchSession::instance()->hadFreeKick);
    MatchSession::destroy();
    EXPECT_EQ(MatchSession::instance(), nullptr);
}

}  // namespace
}  // namespace brv
