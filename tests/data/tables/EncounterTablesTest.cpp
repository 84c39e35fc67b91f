// The fixture tables: a sound table is read as written, once; a table that could be indexed
// out of range is refused with a logged error and leaves the league without fixtures.
#include <gtest/gtest.h>

#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/EncounterConfProxy.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Each inner list becomes one R element, with its pairings tagged t1, t2 and so on, counted from
// 1. A shorter list therefore lacks its last tag, which is how the missing pairing case is made.
std::string table(const std::vector<std::vector<std::string>>& rounds) {
    std::string xml = "<Rounds>";
    for (const auto& round : rounds) {
        xml += "<R>";
        for (size_t i = 0; i < round.size(); ++i) {
            std::string tag = "t" + std::to_string(i + 1);
            xml += "<" + tag + ">" + round[i] + "</" + tag + ">";
        }
        xml += "</R>";
    }
    return xml + "</Rounds>";
}

// A sound table for four teams: in three rounds each team meets the other three once, and each
// round names all four positions. The broken tables below are variations of it.
const std::vector<std::vector<std::string>> kFour = {
    {"1#2", "3#4"}, {"3#1", "4#2"}, {"1#4", "2#3"}};

TEST(EncounterTables, ASoundTableIsReadOnce) {
    test::FixtureResources res;
    res.set("conf/league/encounters_4", table(kFour));
    const auto& rounds = EncounterConfProxy::instance().getRounds(4);
    ASSERT_EQ(rounds.size(), 3u);
    // The pairing 3#1 keeps its order and its positions counted from 1. Code that indexes a list
    // from 0 has to subtract one.
    EXPECT_EQ(rounds[1][0].team1Index, 3);
    EXPECT_EQ(rounds[1][0].team2Index, 1);
    // With the resource hidden, a second read could find nothing. The same address shows that the
    // stored rounds are returned and that the reference taken above still holds.
    res.set("conf/league/encounters_4", std::nullopt);
    EXPECT_EQ(&EncounterConfProxy::instance().getRounds(4), &rounds) << "kept, not reread";
}

TEST(EncounterTables, AnOddLeagueRestsOneTeamARound) {
    // Two pairings use four of the five teams: 5, 4, 2 and 1 rest in turn. Four rounds are enough
    // for five teams, as three are for four.
    auto rounds = EncounterConfProxy::parse(
        table({{"1#2", "3#4"}, {"5#1", "2#3"}, {"4#5", "1#3"}, {"2#4", "3#5"}}), 5, "five");
    ASSERT_TRUE(rounds.has_value());
    EXPECT_EQ(rounds->size(), 4u);
}

TEST(EncounterTables, ABrokenTableIsRefused) {
    struct Case {
        const char* what;
        std::string xml;
        std::string logged;
    };
    // Each row names a fragment of the expected message, mostly the faulty pairing itself. In 2#4
    // both positions are in range, but 2 already plays in that round. The Other element is sound
    // XML without rounds and fails on the count, while a lone closing tag fails as XML.
    const std::vector<Case> cases = {
        {"missing pairing", table({{"1#2", "3#4"}, {"3#1"}, {"1#4", "2#3"}}), "no pairing <t2>"},
        {"no sharp", table({{"1#2", "3-4"}, {"3#1", "4#2"}, {"1#4", "2#3"}}), "\"3-4\""},
        {"position past the list", table({{"1#2", "3#5"}, {"3#1", "4#2"}, {"1#4", "2#3"}}),
         "\"3#5\""},
        {"position zero", table({{"1#2", "0#4"}, {"3#1", "4#2"}, {"1#4", "2#3"}}), "\"0#4\""},
        {"position twice", table({{"1#2", "2#4"}, {"3#1", "4#2"}, {"1#4", "2#3"}}), "\"2#4\""},
        {"same team", table({{"1#1", "3#4"}, {"3#1", "4#2"}, {"1#4", "2#3"}}), "\"1#1\""},
        {"not a number", table({{"1#2", "3#x"}, {"3#1", "4#2"}, {"1#4", "2#3"}}), "\"3#x\""},
        {"too few rounds", table({{"1#2", "3#4"}, {"3#1", "4#2"}}), "2 rounds"},
        {"no rounds", "<Other/>", "0 rounds"},
        {"not a table", "</Rounds>", "not a readable table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        // parse works on the text it is given, so these cases need neither a served resource nor a
        // reset between passes.
        EXPECT_FALSE(EncounterConfProxy::parse(c.xml, 4, "encounters_4").has_value());
        EXPECT_TRUE(log.hasError(c.logged)) << (log.errors.empty() ? "" : log.errors.back());
    }
}

TEST(EncounterTables, AMissingOrBrokenTableLeavesNoFixturesAndIsReportedOnce) {
    test::FixtureResources res;
    res.set("conf/league/encounters_6", table(kFour));  // pairings of four for six teams
    test::LogCapture log;
    // Nothing is served for 22 teams, so the lookup falls through to the assets folder. This test
    // relies on that folder having no such table.
    EXPECT_TRUE(EncounterConfProxy::instance().getRounds(22).empty());
    EXPECT_TRUE(log.hasError("cant find conf/league/encounters_22"));
    EXPECT_TRUE(EncounterConfProxy::instance().getRounds(6).empty());
    // Both sizes have failed once by now. The count must not grow on the repeated calls, so a
    // failed load has to be remembered as an empty table.
    size_t logged = log.errors.size();
    EXPECT_TRUE(EncounterConfProxy::instance().getRounds(6).empty());
    EXPECT_TRUE(EncounterConfProxy::instance().getRounds(22).empty());
    EXPECT_EQ(log.errors.size(), logged);
}

}  // namespace
}  // namespace brv
