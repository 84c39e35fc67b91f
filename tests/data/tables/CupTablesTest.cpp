// The cup table: the shape of every round in each format, and what the loader logs, keeps and
// refuses.
#include <gtest/gtest.h>

#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Builds one cup row. Entries in teams have the form leagueIndex#min_max and are joined by bars,
// as are the weeks in rounds. With empty teams the element is left out altogether, which is not
// the same input as an empty element.
std::string cup(int id, int maxTeams, int twoLegs, int third, const std::string& teams,
                const std::string& rounds, int national = 0) {
    std::string row = "<cup><id>" + std::to_string(id) + "</id><name>Cup " + std::to_string(id) +
                      "</name><homeAwayRound>" + std::to_string(twoLegs) +
                      "</homeAwayRound><nationalMatch>" + std::to_string(national) +
                      "</nationalMatch><startYear>2017</startYear><intervalYear>1</intervalYear>"
                      "<difficulty>3</difficulty><maxTeams>" +
                      std::to_string(maxTeams) + "</maxTeams><zone>0</zone><awardGems>60" +
                      "</awardGems><have3rdMatch>" + std::to_string(third) + "</have3rdMatch>";
    if (!teams.empty()) row += "<teams>" + teams + "</teams>";
    return row + "<roundsArr>" + rounds + "</roundsArr></cup>";
}

TEST(CupVO, RoundShapesOfTheFourFormats) {
    struct Case {
        int maxTeams;
        bool twoLegs, third;
        int totalRounds;
        // For 32 teams in single legs: three group rounds of 32, then 16, 8 and 4, then 2 for the
        // third place match and 2 for the final, 8 rounds in all. The closing 1 is the winner left
        // after them.
        std::vector<int> teamsInRound;  // rounds 1.. one past the last
        // With two legs a tie is settled in its second leg, so 8, 10 and 12 count but 7, 9 and 11
        // do not. The single final, round 13, must be settled as well.
        std::vector<int> mustWin;       // the rounds that must produce a winner
    };
    const std::vector<Case> cases = {
        {32, false, true, 8, {32, 32, 32, 16, 8, 4, 2, 2, 1}, {4, 5, 6, 7, 8}},
        {32, true, false, 13, {32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 2, 1}, {8, 10, 12, 13}},
        {16, false, true, 7, {16, 16, 16, 8, 4, 2, 2, 1}, {4, 5, 6, 7}},
        {16, false, false, 6, {16, 16, 16, 8, 4, 2, 1}, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        CupVO vo;
        vo.maxTeams = c.maxTeams;
        vo.homeAwayRound = c.twoLegs;
        vo.have3rdMatch = c.third;
        SCOPED_TRACE(testing::Message() << c.maxTeams << " teams, " << c.totalRounds);
        EXPECT_EQ(vo.totalRounds(), c.totalRounds);
        // Groups have four teams, so 32 teams make 8 groups and 16 make 4.
        EXPECT_EQ(vo.groupNumInGroupStage(), c.maxTeams / 4);
        std::vector<int> shape, mustWin;
        // The loop goes one round too far on purpose, to collect the closing 1 of the shape.
        // Must-win rounds are collected up to the last real round, as the expected lists end
        // there.
        for (int round = 1; round <= c.totalRounds + 1; ++round) {
            shape.push_back(vo.getTeamNumInRound(round));
            if (vo.isMustWinOrLoseRound(round) && round <= c.totalRounds) mustWin.push_back(round);
        }
        EXPECT_EQ(shape, c.teamsInRound);
        EXPECT_EQ(mustWin, c.mustWin);
        // The cup is still running in its last round and has ended one round later.
        EXPECT_FALSE(vo.isCupEnd(c.totalRounds));
        EXPECT_TRUE(vo.isCupEnd(c.totalRounds + 1));
    }
}

TEST(CupTables, RowsAreReadAndFormatFaultsLoggedButKept) {
    test::FixtureResources res;
    // Each row has its own purpose: cup 5 ends with a reversed range, cup 6 offers 28 places for
    // 32 teams and a single week, cup 7 plays two legs with 16 teams on three weeks, and cup 8 is
    // a national cup without a teams element.
    res.set(CupConfProxy::kResource,
            "<Cups>" + cup(5, 16, 0, 0, "1_1#1_4|2_1#1_8|1_1#5_9|3_1#5_2", "2|4|6|8|10|12") +
                cup(6, 32, 0, 1, "1_1#1_28", "5") + cup(7, 16, 1, 0, "2_1#9_24", "1|2|3") +
                cup(8, 32, 0, 1, "", "1|2|3|4|5|6|7|8", 1) + "</Cups>");
    test::LogCapture log;
    const CupConfProxy& cups = CupConfProxy::instance();
    ASSERT_EQ(cups.cupList().size(), 4u);

    const CupVO* first = cups.getCupVO(5);
    ASSERT_NE(first, nullptr);
    // The reversed range 3_1#5_2 is logged but stays in the list, so the size is 4 and not 3.
    ASSERT_EQ(first->teams.size(), 4u);
    EXPECT_EQ(first->teams[0].leagueDex, "1_1");
    EXPECT_EQ(first->teams[0].minOrder, 1);
    EXPECT_EQ(first->teams[0].maxOrder, 4);
    // League 1_1 has two entries, 1 to 4 and 5 to 9. Place 6 fits the second, but the search stops
    // at the first entry of the league and refuses it.
    EXPECT_TRUE(first->canJoin("1_1", 4));
    EXPECT_FALSE(first->canJoin("1_1", 6)) << "only the first entry of a league counts";
    EXPECT_FALSE(first->canJoin("9_1", 1));
    EXPECT_EQ(first->roundsArr, (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(first->maxLeagueRound(), 12);
    EXPECT_TRUE(log.hasError("cup error: cup 5 range 3_1#5_2"));

    EXPECT_TRUE(cups.getCupVO(6)->roundsArr.empty()) << "a single week is no calendar";
    EXPECT_TRUE(log.hasError("cup error 6")) << "28 places for 32 teams";
    // Three opponents in a group of four, met twice, make 6 rounds. The two leg setting is kept in
    // spite of the error logged for it.
    EXPECT_EQ(cups.getCupVO(7)->totalRoundsInGroupStage(), 6);
    EXPECT_TRUE(log.hasError("cup 7 plays two legs with 16 teams"));
    EXPECT_TRUE(log.hasError("wrrong rounds in cup 7"));
    EXPECT_TRUE(cups.getCupVO(8)->isWC());
    EXPECT_TRUE(cups.getCupVO(8)->teams.empty());

    // Cups 5 and 7 both name league 2_1, and the earlier row is returned.
    EXPECT_EQ(cups.getCupByLeague("2_1"), first);
    EXPECT_EQ(cups.getCupByLeague("4_1"), nullptr);
    EXPECT_EQ(cups.getCupVO(99), nullptr);
    EXPECT_TRUE(log.hasError("no cup with id 99"));
}

TEST(CupTables, AnUnreadableQualificationEntryRefusesTheTable) {
    // In turn: no sharp, no underscore, a letter for the minimum, and a closing bar that leaves an
    // empty last entry. Unlike the reversed range above, these cannot be read at all, so the whole
    // table is dropped.
    for (const char* teams : {"1_1-1_4", "1_1#1-4", "1_1#a_4", "1_1#1_4|"}) {
        SCOPED_TRACE(teams);
        // Clears the proxy of the previous pass, so that instance() loads the text set below
        // instead of answering from a table it already has.
        GlobalState::resetAll();
        test::FixtureResources res;
        res.set(CupConfProxy::kResource,
                "<Cups>" + cup(5, 16, 0, 0, teams, "2|4|6|8|10|12") + "</Cups>");
        test::LogCapture log;
        EXPECT_TRUE(CupConfProxy::instance().cupList().empty());
        EXPECT_TRUE(log.hasError("is not leagueIndex#min_max"));
    }
}

}  // namespace
}  // namespace brv
