// The cup calendar and the pairings of group and knockout rounds.
#include <gtest/gtest.h>

#include "career/cups/CupEncounterUtil.hpp"
#include "career/cups/CupFixture.hpp"

namespace brv {
namespace {

using Pair = std::pair<int, int>;

// Home team first, in list order. Cup and group are dropped, so tests that care about them check
// the encounters themselves.
std::vector<Pair> pairsOf(const std::vector<EncounterVO>& list) {
    std::vector<Pair> pairs;
    for (const EncounterVO& e : list) pairs.emplace_back(e.team1, e.team2);
    return pairs;
}

// Entry i of roundsArr is the league week of cup round i + 1, and 0 is the answer when there is no
// match in either direction. Week 9 is the second entry, so it is cup round 2; week 10 is not
// listed, and cup round 9 lies past the eight entries.
TEST(CupCalendar, WeeksAndCupRoundsMapBothWays) {
    CupVO cup;
    cup.id = 901;
    cup.roundsArr = {5, 9, 13, 17, 21, 25, 29, 33};
    EXPECT_EQ(CupSimulator::getCupRoundByLeagueRound(9, cup), 2);
    EXPECT_EQ(CupSimulator::getCupRoundByLeagueRound(10, cup), 0);
    EXPECT_EQ(CupSimulator::getLeagueRoundByCupRound(8, cup), 33);
    EXPECT_EQ(CupSimulator::getLeagueRoundByCupRound(9, cup), 0);

    // A week listed twice belongs to the later cup round; the earlier one has no week.
    CupVO twice;
    twice.id = 902;
    twice.roundsArr = {4, 6, 6, 8};
    EXPECT_EQ(CupSimulator::getCupRoundByLeagueRound(6, twice), 3);
    // Round 2 has an entry, week 6, but that week belongs to round 3, so asking for round 2 gives
    // 0. Both directions thus agree on who owns the week.
    EXPECT_EQ(CupSimulator::getLeagueRoundByCupRound(2, twice), 0);
    EXPECT_EQ(CupSimulator::getLeagueRoundByCupRound(4, twice), 8);
}

TEST(CupPairings, GroupRoundsFollowTheFixedSchedule) {
    // Club draw: group 0 holds entrants 1, 9, 17, 25 as t0..t3.
    auto twoLegs = test::handMadeCup(test::kTwoLeg32);
    // Rounds 4 to 6 repeat rounds 1 to 3 with home and away swapped: 1 - 25 in round 1 returns as
    // 25 - 1 in round 4. The order within a round matters too, as the lists are compared in order.
    const struct {
        int round;
        std::vector<Pair> matches;
    } cases[] = {
        {1, {{1, 25}, {9, 17}}}, {2, {{9, 1}, {25, 17}}}, {3, {{17, 1}, {25, 9}}},
        {4, {{25, 1}, {17, 9}}}, {5, {{1, 9}, {17, 25}}}, {6, {{1, 17}, {9, 25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        auto group = CupEncounterUtil::getEncounterVOInGroup(c.round, *twoLegs, 0);
        EXPECT_EQ(pairsOf(group), c.matches);
        for (const EncounterVO& e : group) {
            EXPECT_EQ(e.cupID, test::kTwoLeg32);
            EXPECT_EQ(e.group, 0);
        }
    }
    // Six rounds complete a double round of four teams, so round 7 is already a knockout round and
    // has no group matches.
    EXPECT_TRUE(CupEncounterUtil::getEncounterVOInGroup(7, *twoLegs, 0).empty());
    // A round lists every group in order, two matches each.
    auto round1 = CupEncounterUtil::getEncounterList(1, *twoLegs);
    // Eight groups of two matches make 16, so index 2 is the first match of group 1.
    ASSERT_EQ(round1.size(), 16u);
    EXPECT_EQ(round1[2].group, 1);
    // Entrant 17 plays away at 9 in round 1, so the search has to look at both sides of a match. A
    // team that is not in the cup gets 0.
    EXPECT_EQ(CupEncounterUtil::getOpponentTeam(17, 1, *twoLegs), 9);
    EXPECT_EQ(CupEncounterUtil::getOpponentTeam(99, 1, *twoLegs), 0);
}

// The last sixteen as the group stage leaves it: each group's winner then runner-up, keys by
// the group key rule (winner of A meets runner-up of E).
void fillLastSixteen(CupStatusVO& cup) {
    // Two teams with the same key meet. For group 0 the winner 100 has key 0 and the runner-up 200
    // has key 4; for group 4 the winner 104 has key 4 and the runner-up 204 has key 0. Each key
    // therefore occurs exactly twice.
    for (int g = 0; g < 8; ++g) {
        cup.knokoutTeams16.push_back({100 + g, g, false});
        cup.knokoutTeams16.push_back({200 + g, g < 4 ? g + 4 : g - 4, false});
    }
}

TEST(CupPairings, KnockoutKeysMeetFirstListedAtHomeAndSwapInTheSecondLeg) {
    auto oneLeg = test::handMadeCup(test::kOneLeg32);
    fillLastSixteen(*oneLeg);
    // This format has three group rounds, so the last sixteen play in round 4.
    auto last16 = CupEncounterUtil::getEncounterList(4, *oneLeg);
    ASSERT_EQ(last16.size(), 8u);
    EXPECT_EQ(Pair(last16[0].team1, last16[0].team2), Pair(100, 204));  // A1 - E2
    EXPECT_EQ(Pair(last16[1].team1, last16[1].team2), Pair(200, 104));  // A2 - E1
    // Ties come in the order in which their keys first appear, not by key number: key 4 is second
    // because 200 is the second team listed. In knockout rounds the encounter's group holds this
    // key.
    EXPECT_EQ(last16[1].group, 4);

    auto twoLegs = test::handMadeCup(test::kTwoLeg32);
    fillLastSixteen(*twoLegs);
    // Two legs also double the group stage to six rounds, which moves the last sixteen to rounds 7
    // and 8.
    auto firstLeg = CupEncounterUtil::getEncounterList(7, *twoLegs);
    auto secondLeg = CupEncounterUtil::getEncounterList(8, *twoLegs);
    ASSERT_EQ(secondLeg.size(), 8u);
    for (size_t i = 0; i < firstLeg.size(); ++i)
        EXPECT_EQ(Pair(secondLeg[i].team2, secondLeg[i].team1),
                  Pair(firstLeg[i].team1, firstLeg[i].team2));
}

// Group rounds are neither leg. The final in round 13 is a single match and counts as a first leg
// with no second, as does each one-leg knockout round checked here.
TEST(CupPairings, LegsOfEachFormat) {
    auto twoLegs = test::handMadeCup(test::kTwoLeg32);
    const struct {
        int round;
        bool first;
        bool second;
    } cases[] = {{6, false, false}, {7, true, false},  {8, false, true},
                 {11, true, false}, {12, false, true}, {13, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CupSimulator::isFirstRoundInKnouts(c.round, *twoLegs), c.first) << c.round;
        EXPECT_EQ(CupSimulator::isSecondRoundInKnouts(c.round, *twoLegs), c.second) << c.round;
    }
    auto oneLeg = test::handMadeCup(test::kOneLeg16);
    EXPECT_FALSE(CupSimulator::isFirstRoundInKnouts(3, *oneLeg));
    EXPECT_TRUE(CupSimulator::isFirstRoundInKnouts(5, *oneLeg));
    EXPECT_FALSE(CupSimulator::isSecondRoundInKnouts(5, *oneLeg));
}

// Addresses are compared because the call must return the cup's own list and not a copy. The first
// list already belongs to round 3, the last group round.
TEST(CupPairings, ListsOfEachRound) {
    auto third = test::handMadeCup(test::kOneLeg16Third);
    EXPECT_EQ(CupSimulator::getTeamsInRound(3, *third), &third->knokoutTeams16);
    EXPECT_EQ(CupSimulator::getTeamsInRound(4, *third), &third->knokoutTeams8);
    EXPECT_EQ(CupSimulator::getTeamsInRound(6, *third), &third->knokoutTeams2);
    EXPECT_EQ(CupSimulator::getTeamsInRound(7, *third), &third->knokoutTeams1);
    EXPECT_EQ(CupSimulator::getTeamsInRound(8, *third), nullptr);
    auto plain = test::handMadeCup(test::kOneLeg16);
    // Without a third-place match the final moves up from round 7 to round 6, so the same round
    // number leads to another list.
    EXPECT_EQ(CupSimulator::getTeamsInRound(6, *plain), &plain->knokoutTeams1);
    EXPECT_TRUE(CupEncounterUtil::getEncounterList(7, *plain).empty());
}

// Where there is a third-place match it is played in round 6 and the final in round 7. A finalist
// has no match in the current round and must be found one round later.
TEST(CupPairings, NextEncounterLooksPastTheThirdPlaceMatchOnlyWhereThereIsOne) {
    auto third = test::handMadeCup(test::kOneLeg16Third);
    third->round = 6;
    third->knokoutTeams2 = {{3, 0, false}, {4, 0, false}};
    third->knokoutTeams1 = {{1, 0, false}, {2, 0, false}};
    auto finalist = CupEncounterUtil::getNextEncounter(1, *third);
    ASSERT_TRUE(finalist.has_value());
    EXPECT_EQ(Pair(finalist->team1, finalist->team2), Pair(1, 2));
    EXPECT_EQ(CupEncounterUtil::getNextEncounter(3, *third)->team2, 4);
    EXPECT_FALSE(CupEncounterUtil::getNextEncounter(9, *third).has_value());

    auto plain = test::handMadeCup(test::kOneLeg16);
    plain->round = 6;
    // Teams 1 and 3 won their semi-finals and are in the final. Team 2 appears only in the list of
    // a round already played, which must not count as a next match.
    plain->knokoutTeams4 = {{1, 0, false}, {2, 0, false}, {3, 1, false}, {4, 1, false}};
    plain->knokoutTeams1 = {{1, 0, false}, {3, 0, false}};
    EXPECT_FALSE(CupEncounterUtil::getNextEncounter(2, *plain).has_value());
    // This query takes a cup id and looks the cup up in the current career, so it sees the cup
    // that handMadeCup registered last.
    EXPECT_TRUE(CupSimulator::isCupEndForTeam(2, test::kOneLeg16));
    EXPECT_FALSE(CupSimulator::isCupEndForTeam(3, test::kOneLeg16));
}

TEST(CupPairings, PlayersNextCupWeekIsTheCurrentOrTheNextRound) {
    auto cup = test::handMadeCup(test::kOneLeg16Third);
    // The cup is found through the national team, since handMadeCup leaves the player without a
    // club here.
    CookieForLeague::currentLeagueData()->myNationalTeam = 5;  // a national cup
    const CupVO& info = *cup->info();
    EXPECT_EQ(CupSimulator::getMyNextCupsLeagueRound(), info.roundsArr[0]);
    cup->round = 6;
    cup->knokoutTeams1 = {{5, 0, false}, {6, 0, false}};
    // In round 6 team 5 is not in the third-place match but is in the final, so the answer is the
    // week of round 7, at index 6. Once the final's list is emptied there is no week left and the
    // answer is 0.
    EXPECT_EQ(CupSimulator::getMyNextCupsLeagueRound(), info.roundsArr[6]);
    cup->knokoutTeams1.clear();
    EXPECT_EQ(CupSimulator::getMyNextCupsLeagueRound(), 0);
    EXPECT_EQ(CupEncounterUtil::getNextCup(info.roundsArr[0]), nullptr);  // round 6 is due now
    EXPECT_EQ(CupEncounterUtil::getNextCup(info.roundsArr[5]), nullptr);  // nobody in it
}

}  // namespace
}  // namespace brv
