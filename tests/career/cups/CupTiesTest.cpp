// Knockout ties over one or two legs, the extra-time test of the player's match, group tables
// and what the close of a round moves on.
#include <gtest/gtest.h>

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupFixture.hpp"
#include "career/session/LeagueClothesSession.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Hand-made cups get their matches booked one by one, and the cup simulator is then asked who goes
// through, how a group is ranked and who fills the next round. A booking names no round, so
// cup->round has to be set before it. Results between two teams are signed: -1 puts the first team
// through, 1 the second, and 0 means still level. Closing a round moves cup->round on by itself,
// and the round-end tests build on that.
constexpr int kA = 3;  // the smaller id
constexpr int kB = 7;

// Goals are read from the home side: {kB, 2, 1} is kB 2, kA 1, and that single goal is an away
// goal of kA.
struct Leg {
    int home;
    int homeGoals;
    int awayGoals;
};

// The same tie is judged twice: forced is the answer when a winner must be named, open the answer
// when a level tie may stay level. The two differ where neither goals nor away goals settle it.
struct TieCase {
    const char* name;
    int cupID;
    int round;  // the deciding round
    std::vector<Leg> legs;
    int forced;  // -1 kA through, 1 kB through
    int open;    // without forceWin
};

// First row: kA wins 1-0 at home and loses 2-1 away, so the aggregate is 2-2, and kA's one away
// goal against none puts it through. In the fourth row kB wins 4-2 on aggregate. Away goals count
// in a single match too, so a 1-1 already goes to the visitor without forcing.
const TieCase kTies[] = {
    {"A wins on the away goal", test::kTwoLeg32, 8, {{kA, 1, 0}, {kB, 2, 1}}, -1, -1},
    {"1-1 twice is level: smaller id", test::kTwoLeg32, 8, {{kA, 1, 1}, {kB, 1, 1}}, -1, 0},
    {"0-0 twice is level: smaller id", test::kTwoLeg32, 8, {{kB, 0, 0}, {kA, 0, 0}}, -1, 0},
    {"aggregate beats away goals", test::kTwoLeg32, 12, {{kB, 3, 0}, {kA, 2, 1}}, 1, 1},
    {"single match 1-1: the visitor", test::kOneLeg32, 4, {{kA, 1, 1}}, 1, 1},
    {"single match 0-0: smaller id", test::kOneLeg32, 4, {{kB, 0, 0}}, -1, 0},
    {"the visitor wins a single match", test::kOneLeg16, 5, {{kB, 0, 2}}, -1, -1},
};

TEST(CupTies, AggregateThenAwayGoalsThenTheSmallerId) {
    for (const TieCase& c : kTies) {
        SCOPED_TRACE(c.name);
        auto cup = test::handMadeCup(c.cupID);
        // The legs fill consecutive rounds ending at the deciding one: two legs for round 8 start
        // at 8 - 2 + 1 = 7. After the loop cup->round is one past the deciding round, so the
        // answers must follow the round passed in.
        cup->round = c.round - static_cast<int>(c.legs.size()) + 1;
        for (const Leg& leg : c.legs) {
            test::book(*cup, leg.home, leg.home == kA ? kB : kA, leg.homeGoals, leg.awayGoals);
            ++cup->round;
        }
        EXPECT_EQ(CupSimulator::getKnockoutResultOf2Teams(kA, kB, c.round, *cup, true), c.forced);
        // Swapping the arguments must only flip the sign. A fallback to the first argument instead
        // of the smaller id would fail here on the level ties.
        EXPECT_EQ(CupSimulator::getKnockoutResultOf2Teams(kB, kA, c.round, *cup, true), -c.forced);
        EXPECT_EQ(CupSimulator::getKnockoutResultOf2Teams(kA, kB, c.round, *cup, false), c.open);
    }
}

TEST(CupTies, AGroupMeetingIsNoFirstLeg) {
    auto cup = test::handMadeCup(test::kTwoLeg32);
    // Round 6 is the last group round of this cup and round 7 the first knockout round. Were the
    // 5-0 taken for a first leg, kA would lead 5-1 on aggregate; instead the knockout result sees
    // just kB's 1-0, and the group result just the 5-0.
    cup->round = 6;
    test::book(*cup, kA, kB, 5, 0);
    cup->round = 7;
    test::book(*cup, kB, kA, 1, 0);
    EXPECT_EQ(CupSimulator::getKnockoutResultOf2Teams(kA, kB, 7, *cup, true), 1);
    EXPECT_EQ(CupSimulator::getGroupStageResultOf2Teams(kA, kB, *cup, true), -1);
    MatchResult agg = CupSimulator::getAggMatchResult(kA, kB, 7, *cup);
    EXPECT_EQ(std::pair(agg.team1Goals, agg.team2Goals), std::pair(0, 1));
}

TEST(CupTies, AggregateShowsBothLegsWithShootOutGoals) {
    auto cup = test::handMadeCup(test::kTwoLeg32);
    cup->round = 9;
    test::book(*cup, kA, kB, 2, 1);
    cup->round = 10;
    // The second leg is built by hand because the booking helper is given goals but no shoot-out
    // figures. kA is the visitor here, with no goals and 4 from the shoot-out, so its aggregate is
    // 2 + 0 + 4 = 6 against 1 + 1 = 2 for kB.
    MatchResult second;
    second.team1 = kB;
    second.team2 = kA;
    second.team1Goals = 1;
    second.team2PenGoals = 4;
    UpdateCupStatusCommand().excute(second, *cup);
    MatchResult agg = CupSimulator::getAggMatchResult(kA, kB, 10, *cup);
    EXPECT_EQ(std::pair(agg.team1Goals, agg.team2Goals), std::pair(6, 2));
}

// Asks whether the match being played has settled the tie; an expected 0 is the case that calls
// for extra time.
struct ExtraTimeCase {
    const char* name;
    int cupID;
    int round;
    std::optional<Leg> firstLeg;  // kB at home, kA away
    int g1;                       // the match now: kA at home
    int g2;
    int expected;
};

// Third row: kB won the first leg 2-1 and kA leads 1-0 now, so it is 2-2 with one away goal for kA
// and none for kB: -1. At 1-1 the one-leg cup stays level, while the single-match final of the
// two-leg cup goes to the visitor on away goals.
const ExtraTimeCase kExtraTime[] = {
    {"one leg, home wins", test::kOneLeg32, 5, std::nullopt, 2, 1, -1},
    {"one leg, level", test::kOneLeg32, 5, std::nullopt, 1, 1, 0},
    {"second leg on away goals", test::kTwoLeg32, 8, Leg{kB, 2, 1}, 1, 0, -1},
    {"second leg level", test::kTwoLeg32, 8, Leg{kB, 1, 1}, 1, 1, 0},
    {"two-leg final 1-1", test::kTwoLeg32, 13, std::nullopt, 1, 1, 1},
    {"two-leg final 0-0", test::kTwoLeg32, 13, std::nullopt, 0, 0, 0},
};

TEST(CupTies, ExtraTimeOnlyWhenTheTieIsStillLevel) {
    for (const ExtraTimeCase& c : kExtraTime) {
        SCOPED_TRACE(c.name);
        auto cup = test::handMadeCup(c.cupID);
        // The first leg belongs to the round before, so the round is stepped back for the booking
        // and then set to the current one. The match now is never booked; it is passed in as a
        // result.
        cup->round = c.round - 1;
        if (c.firstLeg) test::book(*cup, kB, kA, c.firstLeg->homeGoals, c.firstLeg->awayGoals);
        cup->round = c.round;
        EncounterVO evo;
        evo.cupID = c.cupID;
        evo.team1 = kA;
        evo.team2 = kB;
        MatchResult now;
        now.team1 = kA;
        now.team2 = kB;
        now.team1Goals = c.g1;
        now.team2Goals = c.g2;
        EXPECT_EQ(CupSimulator::getResultOf2Teams(evo, now), c.expected);
    }
}

// With nothing booked for round 7 the error is logged, yet an answer still comes back from the
// present match alone: kA 0, kB 1 gives 1.
TEST(CupTies, ASecondLegWithoutFirstLegIsReported) {
    auto cup = test::handMadeCup(test::kTwoLeg32);
    cup->round = 8;
    EncounterVO evo;
    evo.cupID = test::kTwoLeg32;
    evo.team1 = kA;
    evo.team2 = kB;
    MatchResult now;
    now.team1 = kA;
    now.team2 = kB;
    now.team2Goals = 1;
    test::LogCapture log;
    EXPECT_EQ(CupSimulator::getResultOf2Teams(evo, now), 1);
    EXPECT_TRUE(log.hasError("this is not the second round of homeaway cup"));
}

// Group 0 of the club draw holds 1, 9, 17, 25 (t0..t3).
void playGroupLevelling9And17(CupStatusVO& cup) {
    // Team 1 wins all three matches, 9 points and 5-0 in goals. Teams 9 and 17 draw with each
    // other, lose 0-1 to team 1 and beat 25 by 1-0, so both have 4 points and 2-2 in goals. The
    // scores must keep them equal for the order test to mean anything.
    cup.round = 1;
    test::book(cup, 1, 25, 3, 0);
    test::book(cup, 9, 17, 1, 1);
    cup.round = 2;
    test::book(cup, 9, 1, 0, 1);
    test::book(cup, 25, 17, 0, 1);
    cup.round = 3;
    test::book(cup, 17, 1, 0, 1);
    test::book(cup, 25, 9, 0, 1);
}

TEST(CupGroups, LevelTeamsKeepDrawOrderUnlessOneIsThePlayers) {
    auto cup = test::handMadeCup(test::kOneLeg32);
    playGroupLevelling9And17(*cup);
    // Asks for the table afresh on every call, so the same bookings can be ranked before and after
    // the player's club changes.
    auto ids = [&] {
        std::vector<int> order;
        for (const auto& t : CupSimulator::getGroupStageTeams(0, *cup, true))
            order.push_back(t->id);
        return order;
    };
    EXPECT_EQ(ids(), (std::vector<int>{1, 9, 17, 25}));
    EXPECT_EQ(CupSimulator::getTeamOrderInGroupStage(17, *cup), 3);
    // Nothing but the player's club changes here, and that alone lifts 17 over 9. Team 1 stays
    // first, since the preference works just among level teams.
    CookieForLeague::currentLeagueData()->myTeam = 17;
    EXPECT_EQ(ids(), (std::vector<int>{1, 17, 9, 25}));
    EXPECT_EQ(CupSimulator::getTeamGroupName(17, *cup), "A");
    EXPECT_EQ(CupSimulator::getTeamGroupName(16, *cup), "H");
    // A team that is not in the cup gets place 0, outside the real places, which start at 1.
    EXPECT_EQ(CupSimulator::getTeamOrderInGroupStage(99, *cup), 0);
}

TEST(CupGroups, GroupTablesCountOnlyGroupMatches) {
    auto cup = test::handMadeCup(test::kOneLeg32);
    playGroupLevelling9And17(*cup);
    // Round 4 is past the three group rounds. The 0-5 defeat must leave team 1 with 9 points, 5-0
    // in goals and three records.
    cup->round = 4;
    test::book(*cup, 1, 2, 0, 5);
    auto line = CupSimulator::getGroupStageTeamStatusVO(1, *cup);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points(), 9);
    EXPECT_EQ(std::pair(line->goals, line->beGoals), std::pair(5, 0));
    EXPECT_EQ(line->simpleRoundRecords.size(), 3u);
    EXPECT_EQ(CupSimulator::getGroupStageTeamStatusVO(99, *cup), nullptr);
}

TEST(CupRoundEnd, GroupStageSendsWinnersAndRunnersUpOnByTheKeyRule) {
    auto cup = test::handMadeCup(test::kOneLeg32);
    for (int r = 1; r <= 3; ++r) {
        // The smaller id wins whichever side is at home: 2-1 as the home team, 1-0 as the visitor.
        // This fixes the winner and runner-up of all the groups in advance.
        for (const EncounterVO& e : CupEncounterUtil::getEncounterList(r, *cup))
            test::book(*cup, e.team1, e.team2, e.team1 < e.team2 ? 2 : 0, 1);
        if (r < 3) {
            CupSimulator::handleEndOfRound(*cup, false);
            EXPECT_TRUE(cup->knokoutTeams16.empty());
        }
    }
    // The third close is kept out of the loop because it is the one that fills the round of 16;
    // the first two must leave that list empty.
    CupSimulator::handleEndOfRound(*cup, false);
    EXPECT_EQ(cup->round, 4);
    ASSERT_EQ(cup->knokoutTeams16.size(), 16u);
    for (int key = 0; key < 8; ++key)
        EXPECT_EQ(std::count_if(cup->knokoutTeams16.begin(), cup->knokoutTeams16.end(),
                                [key](const KnokoutTeam& k) { return k.group == key; }),
                  2);
    // Group A (1, 9, 17, 25): the smaller id won every match.
    EXPECT_EQ(cup->knokoutTeams16[0], (KnokoutTeam{1, 0, false}));
    // The winner of group A gets key 0 and its runner-up key 4. Teams with the same key meet, so
    // the two cannot face each other again in the next round.
    EXPECT_EQ(cup->knokoutTeams16[1], (KnokoutTeam{9, 4, false}));
}

TEST(CupRoundEnd, FirstLegsMoveNobodyAndSemiFinalsFillFinalAndThirdPlace) {
    auto twoLegs = test::handMadeCup(test::kTwoLeg32);
    // Round 9 is a first leg, so its close just advances the round. After round 10 the aggregate
    // is 1-1 without away goals, and team 1 goes on as the smaller id.
    twoLegs->round = 9;
    twoLegs->knokoutTeams8 = {{1, 0, false}, {2, 0, false}};
    test::book(*twoLegs, 1, 2, 1, 0);
    CupSimulator::handleEndOfRound(*twoLegs, false);
    EXPECT_EQ(twoLegs->round, 10);
    EXPECT_TRUE(twoLegs->knokoutTeams4.empty());
    test::book(*twoLegs, 2, 1, 1, 0);  // level: the smaller id goes on with key 0 / 2
    CupSimulator::handleEndOfRound(*twoLegs, false);
    EXPECT_EQ(twoLegs->knokoutTeams4, (std::vector<KnokoutTeam>{{1, 0, false}}));

    auto third = test::handMadeCup(test::kOneLeg16Third);
    third->round = 5;
    // The keys pair 1 with 2 and 3 with 4. Winners 2 and 3 go to the final list, losers 1 and 4 to
    // the third-place list, and keys 0 and 1 both halve to 0, so each list forms one tie.
    third->knokoutTeams4 = {{1, 0, false}, {2, 0, false}, {3, 1, false}, {4, 1, false}};
    test::book(*third, 1, 2, 0, 1);
    test::book(*third, 3, 4, 2, 0);
    CupSimulator::handleEndOfRound(*third, false);
    EXPECT_EQ(third->knokoutTeams1, (std::vector<KnokoutTeam>{{2, 0, false}, {3, 0, false}}));
    EXPECT_EQ(third->knokoutTeams2, (std::vector<KnokoutTeam>{{1, 0, false}, {4, 0, false}}));
}

TEST(CupRoundEnd, ThePlayersResultIsBookedWithHisFigures) {
    auto cup = test::handMadeCup(test::kOneLeg16, 9);
    CupStatusVO before = *cup;
    // A null result is accepted and books no record.
    CupSimulator::handleMyResult(nullptr, *cup);
    EXPECT_EQ(cup->records.size(), before.records.size());

    LeagueClothesSession::myKit = 3;
    auto nine = CupSimulator::myTeamStatus(test::kOneLeg16);
    // Two slots make index 0 valid and index 5 too large. Of the three scorers, -1 is counted as
    // the player's goal, 0 raises the first slot and 5 is skipped, while the team is still
    // credited with all 3 goals.
    nine->aiPlayerGoals = {0, 0};
    MatchResult mine;
    mine.team1 = 9;
    mine.team2 = 1;
    mine.team1Goals = 3;
    mine.team1GoalPlayers = {-1, 0, 5};  // the player's goal, an attacker's, one past the list
    mine.playerGoals = 1;
    mine.playerAssist = 1;
    CupSimulator::handleMyResult(&mine, *cup);
    ASSERT_EQ(cup->records.size(), 1u);
    const RoundRecords& rec = cup->records[0];
    EXPECT_EQ(rec.points, 3);
    EXPECT_EQ(rec.opponentTeam, 1);
    EXPECT_TRUE(rec.isHome);
    EXPECT_EQ(cup->playerGoals(), 1);
    // Booking the result also puts the chosen kit back to 0.
    EXPECT_EQ(LeagueClothesSession::myKit, 0);
    EXPECT_EQ(nine->aiPlayerGoals, (std::vector<int>{1, 0}));
    EXPECT_EQ(nine->win, 1);
    EXPECT_EQ(nine->goals, 3);

    // This cup ends after round 6, so a result in round 7 leaves a warning and no second record.
    cup->round = 7;
    test::LogCapture log;
    CupSimulator::handleMyResult(&mine, *cup);
    EXPECT_EQ(cup->records.size(), 1u);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"cup is end 7"});
}

}  // namespace
}  // namespace brv
