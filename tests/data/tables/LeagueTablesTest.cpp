// The league, team and nation loaders on small tables: what each row becomes, the derived
// values, and how a damaged table is refused.
#include <gtest/gtest.h>

#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/LeagueConfProxy.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "data/tables/league/TeamsConfigProxy.hpp"
#include "engine/core/GlobalState.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Builds one league row. In up and down, a league that names itself has no division above or below
// it. The number of rounds is passed in, not computed, so that a test can write a wrong one.
std::string league(const std::string& index, int teams, int difficulty, const std::string& up,
                   const std::string& down, int upNum, int downNum, int rounds) {
    return "<league><index>" + index + "</index><name>L" + index + "</name><teamNum>" +
           std::to_string(teams) + "</teamNum><counterNum>2</counterNum><totalRounds>" +
           std::to_string(rounds) + "</totalRounds><difficulty>" + std::to_string(difficulty) +
           "</difficulty><upLeagueIndex>" + up + "</upLeagueIndex><downLeagueIndex>" + down +
           "</downLeagueIndex><upTeamNum>" + std::to_string(upNum) + "</upTeamNum><downTeamNum>" +
           std::to_string(downNum) + "</downTeamNum></league>";
}

// Builds one team row. The ability has spaces around it to show that they are skipped, a level of
// 0 leaves the required level to be derived, and extra is inserted as raw XML.
std::string team(int id, const std::string& leagueIndex, int order, int level,
                 const std::string& extra = "") {
    return "<Team><id>" + std::to_string(id) + "</id><name>Full " + std::to_string(id) +
           "</name><nick>T" + std::to_string(id) + "</nick><leagueIndex>" + leagueIndex +
           "</leagueIndex><ability> 64.5 </ability><abilityOrder>" + std::to_string(order) +
           "</abilityOrder><star>3</star><needPlayerLevel>" + std::to_string(level) +
           "</needPlayerLevel><kit>4</kit><playersAttack>A1|A2</playersAttack>"
           "<playersMiddle>M1|M2|M3</playersMiddle>" +
           extra + "</Team>";
}

class LeagueTables : public testing::Test {
protected:
    // Nation 12 has three linked divisions: 12_1 at the top, 12_3 at the bottom, with equal
    // numbers moving up and down between neighbours. Teams 1, 2 and 3 rank first, tenth and last
    // in the top division. Rows 10012 and 10013 have a league index without an underscore, which
    // marks them as national teams.
    void SetUp() override {
        res.set(LeagueConfProxy::kResource,
                "<Leagues>" + league("12_1", 20, 3, "12_1", "12_2", 0, 3, 38) +
                    league("12_2", 20, 2, "12_1", "12_3", 3, 2, 38) +
                    league("12_3", 9, 1, "12_2", "12_3", 2, 3, 18) + "</Leagues>");
        res.set(TeamsConfigProxy::kResource,
                "<Teams>" + team(1, "12_1", 1, 0) + team(2, "12_1", 10, 0) +
                    team(3, "12_1", 20, 0) + team(4, "12_2", 20, 0) + team(5, "12_3", 1, 0) +
                    team(6, "12_2", 5, 12) +
                    team(10012, "10012", 1, 0, "<group2018>3</group2018>") +
                    team(10013, "10013", 1, 0, "<group2018></group2018>") + "</Teams>");
    }
    test::FixtureResources res;
};

TEST_F(LeagueTables, RowsBecomeRecordsInTableOrder) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    ASSERT_EQ(leagues.getLeagueIndexList(), (std::vector<std::string>{"12_1", "12_2", "12_3"}));
    const LeagueVO* second = leagues.getLeagueVOByIndex("12_2");
    ASSERT_NE(second, nullptr);
    // The nation id is the part of the index before the underscore, so 12_2 gives 12.
    EXPECT_EQ(second->nationID, 12);
    EXPECT_EQ(second->downTeamNum, 2);
    EXPECT_EQ(leagues.maxRounds(), 38);
    EXPECT_EQ(leagues.maxDifficulty(), 3);
    EXPECT_EQ(leagues.getLeagueVOByIndex("12_9"), nullptr);

    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    auto club = teams.getTeamVOByID(6);
    ASSERT_NE(club, nullptr);
    // The short nick becomes name, and the name element of the table becomes fullName. Mixing them
    // up would show the long form wherever name is used.
    EXPECT_EQ(club->name, "T6");
    EXPECT_EQ(club->fullName, "Full 6");
    EXPECT_FLOAT_EQ(club->ability, 64.5f);
    EXPECT_EQ(club->middlePlayers, (std::vector<std::string>{"M1", "M2", "M3"}));
    EXPECT_EQ(club->kitIcon(), "kits/4");
    EXPECT_FALSE(club->isNationalTeam());
    EXPECT_EQ(teams.getInitTeamsInLeague("12_1").size(), 3u);
    EXPECT_TRUE(teams.getInitTeamsInLeague("99_1").empty());
    EXPECT_EQ(teams.getTeamVOByID(77), nullptr);
}

TEST_F(LeagueTables, NationalTeamsCarryOnlyTheirNation) {
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    auto national = teams.getTeamVOByID(10012);
    ASSERT_NE(national, nullptr);
    EXPECT_TRUE(national->isNationalTeam());
    // The whole index 10012 is taken as the nation id, and the league index of the record is left
    // empty. A national team is therefore in no league.
    EXPECT_EQ(national->nationID, 10012);
    EXPECT_EQ(national->initLeagueIndex, "");
    EXPECT_EQ(national->group2018, 3);
    EXPECT_EQ(teams.getTeamVOByID(10013)->group2018, 0);  // empty element
    EXPECT_EQ(teams.getTeamVOByID(1)->group2018, 0);      // no element
    // Both national teams share the empty league index, so they are found together under the empty
    // text.
    EXPECT_EQ(teams.getInitTeamsInLeague("").size(), 2u);
    EXPECT_EQ(teams.getNationalTeam(10013), 10013);
    // Nation 12 has clubs in this table but no national team, and the answer is then 0, not an
    // error.
    EXPECT_EQ(teams.getNationalTeam(12), 0);
    EXPECT_EQ(teams.nationalTeamList().size(), 2u);
}

TEST_F(LeagueTables, RequiredLevelFollowsRankAndDivision) {
    // The level joins two tables: the rank comes from the team row, the division and its size from
    // the league row. In the top division it falls from 70 at rank 1 to 35 at rank 20 in 19 steps.
    // Rank 10 is 9 steps down, 70 - 16.58 = 53.42, which gives 53. Teams 3 and 4 both rank 20, yet
    // get 35 and 7 because their divisions differ.
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    EXPECT_EQ(teams.getTeamVOByID(1)->needPlayerLevel(), 70);  // strongest at the top
    EXPECT_EQ(teams.getTeamVOByID(2)->needPlayerLevel(), 53);  // 70 - 35 x 9/19
    EXPECT_EQ(teams.getTeamVOByID(3)->needPlayerLevel(), 35);
    EXPECT_EQ(teams.getTeamVOByID(4)->needPlayerLevel(), 7);   // weakest of the middle
    EXPECT_EQ(teams.getTeamVOByID(5)->needPlayerLevel(), 1);   // bottom division
    EXPECT_EQ(teams.getTeamVOByID(6)->needPlayerLevel(), 12);  // set by the table
}

TEST(TeamVO, AbilityIsClampedForQuickResults) {
    // The limits are 20 and 99: 15.5 is raised, 99.5 is lowered and 64.2 passes unchanged. The
    // first element has to name std::pair, because the type of the list is deduced from it and the
    // bare braces after it have none.
    for (auto [ability, clamped] : {std::pair{15.5f, 20.0f}, {99.5f, 99.0f}, {64.2f, 64.2f}}) {
        TeamVO vo;
        vo.ability = ability;
        EXPECT_FLOAT_EQ(vo.clampledAblity(), clamped);
    }
}

TEST_F(LeagueTables, CustomTeamHookReplacesOnlyWhatItReturns) {
    // The hook is given the configured record and may answer with another one. Null means that the
    // configured record stays in use.
    TeamsConfigProxy::setCustomTeamHook([](const TeamVO& configured) -> TeamsConfigProxy::TeamPtr {
        if (configured.id != 6) return nullptr;
        // The configured record is const, so the hook changes a clone. Fields it does not touch
        // are carried over, which is why the required level is still 12 below.
        TeamVO mine = configured.clone();
        mine.name = mine.nick = "My Club";
        mine.attackPlayers = {"Me", "You"};
        return std::make_shared<const TeamVO>(std::move(mine));
    });
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    EXPECT_EQ(teams.getTeamVOByID(6)->name, "My Club");
    EXPECT_EQ(teams.getTeamVOByID(6)->needPlayerLevel(), 12);
    // Equal pointers show that a team the hook declines is not copied on each lookup.
    EXPECT_EQ(teams.getTeamVOByID(5), teams.getTeamVOByID(5));  // the shared record
    // Lists by league still hold the configured record: team 6 is the last row of 12_2 and keeps
    // the name T6. The replacement is seen through the lookup by id.
    EXPECT_EQ(teams.getInitTeamsInLeague("12_2").back()->name, "T6");
}

TEST_F(LeagueTables, ConsistencyCheckNamesBrokenLinks) {
    test::LogCapture log;
    // 12_3 has an odd 9 teams: 18 rounds is right; 12_2 promotes 3 but 12_1 relegates 3: fine;
    // 12_2 relegates 2 while 12_3 promotes 2: fine. Everything here holds.
    EXPECT_EQ(LeagueConfProxy::instance().checkIsAnyError(), 0);
    EXPECT_TRUE(log.errors.empty());
}

TEST(LeagueTablesBroken, ConsistencyCheckCountsEachFault) {
    test::FixtureResources res;
    // The 40 rounds of 12_2 are wrong because 20 teams need 38. The 10 rounds of 13_1 are right
    // for its 6 teams, so that row is not at fault for its season length.
    res.set(LeagueConfProxy::kResource,
            "<Leagues>" + league("12_1", 20, 3, "12_1", "12_2", 1, 3, 38) +
                league("12_2", 20, 2, "12_1", "13_1", 3, 2, 40) +
                league("13_1", 6, 4, "13_1", "13_2", 0, 0, 10) + "</Leagues>");
    test::LogCapture log;
    // 12_1 promotes; 12_2 has the wrong rounds and a foreign league below; 13_1 is too small,
    // has no valid difficulty and names a missing league below.
    EXPECT_EQ(LeagueConfProxy::instance().checkIsAnyError(), 5);
    EXPECT_TRUE(log.hasError("league too little teams: 13_1"));
    EXPECT_TRUE(log.hasError("error12_2"));
}

TEST(LeagueTablesBroken, ADamagedTableIsRefusedWhole) {
    struct Case {
        const char* what;
        std::string resource;
        std::string xml;
        // A fragment of the expected message, which ties each case to its own reason for refusal
        // and not merely to an empty table.
        std::string logged;
    };
    // The index x_1 fails because no number stands before the underscore. The text nan is one that
    // common number readers accept, so it needs the check for a finite value. An empty xml in the
    // last case means that the resource itself is hidden.
    std::vector<Case> cases = {
        {"missing field", LeagueConfProxy::kResource,
         "<Leagues><league><index>1_1</index></league></Leagues>", "is missing"},
        {"bad index", LeagueConfProxy::kResource,
         "<Leagues>" + league("x_1", 20, 3, "x_1", "x_1", 0, 3, 38) + "</Leagues>", "nation id"},
        {"bad number", TeamsConfigProxy::kResource,
         "<Teams>" + team(1, "12_1", 1, 0, "<group2018>one</group2018>") + "</Teams>",
         "not a whole number"},
        {"bad ability", TeamsConfigProxy::kResource,
         "<Teams><Team><id>1</id><name>a</name><nick>a</nick><leagueIndex>1_1</leagueIndex>"
         "<ability>nan</ability><abilityOrder>1</abilityOrder><star>1</star>"
         "<needPlayerLevel>0</needPlayerLevel><kit>1</kit><playersAttack>a|b</playersAttack>"
         "<playersMiddle>c|d</playersMiddle></Team></Teams>",
         "not a finite number"},
        {"not a table", NationConfProxy::kResource, "</Nations>", "not a readable table"},
        {"missing resource", NationConfProxy::kResource, "", "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The proxies keep what they loaded, so without this reset later cases would be answered
        // from the tables of the first pass.
        GlobalState::resetAll();
        test::FixtureResources res;
        // Just the resource of this case is replaced. The other two tables are read from the
        // assets folder.
        res.set(c.resource, c.xml.empty() ? std::nullopt : std::optional<std::string>(c.xml));
        test::LogCapture log;
        // All three proxies are asked in each pass, but a table has to be empty only if it is the
        // damaged one. The call to instance() stands first in the condition, so the table is
        // loaded even when the second half is already true.
        EXPECT_TRUE(LeagueConfProxy::instance().getLeagueVOList().empty() ||
                    c.resource != LeagueConfProxy::kResource);
        EXPECT_TRUE(TeamsConfigProxy::instance().getTeamList().empty() ||
                    c.resource != TeamsConfigProxy::kResource);
        EXPECT_TRUE(NationConfProxy::instance().getNationList().empty() ||
                    c.resource != NationConfProxy::kResource);
        // On failure the first logged error is printed, which is usually closer to the cause than
        // later ones. The check for an empty log keeps front() from being called without an
        // element.
        EXPECT_TRUE(log.hasError(c.logged)) << (log.errors.empty() ? "" : log.errors.front());
    }
}

// Id 1 appears in the first and the third row. The later row C takes over the first position, so
// the list reads C, B and has two entries. Positions of other rows do not shift.
TEST(LeagueTablesBroken, ALaterRowReplacesTheEarlierInItsPlace) {
    test::FixtureResources res;
    res.set(NationConfProxy::kResource,
            "<Nations><Nation><id>1</id><name>A</name><nick>a</nick><zone>1</zone><flag>fa</flag>"
            "<order>1</order></Nation><Nation><id>2</id><name>B</name><nick>b</nick><zone>2"
            "</zone><flag>fb</flag><order>2</order></Nation><Nation><id>1</id><name>C</name>"
            "<nick>c</nick><zone>3</zone><flag>fc</flag><order>3</order></Nation></Nations>");
    const auto& list = NationConfProxy::instance().getNationList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "C");
    EXPECT_EQ(list[0].icon(), "flags/fc");
    EXPECT_EQ(NationConfProxy::instance().getNationByID(2)->zone, 2);
}

// The second row replaces the first, so the league itself has 30 rounds. The maxima still come
// from the replaced row, 38 rounds and difficulty 3, so they are gathered from the rows as read
// and cannot be recomputed from the final list.
TEST(LeagueTablesBroken, TheLongestSeasonCountsReplacedRowsToo) {
    test::FixtureResources res;
    res.set(LeagueConfProxy::kResource,
            "<Leagues>" + league("12_1", 20, 3, "12_1", "12_1", 0, 3, 38) +
                league("12_1", 16, 2, "12_1", "12_1", 0, 3, 30) + "</Leagues>");
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    EXPECT_EQ(leagues.getLeagueVOByIndex("12_1")->totalRounds, 30);
    EXPECT_EQ(leagues.maxRounds(), 38);
    EXPECT_EQ(leagues.maxDifficulty(), 3);
}

}  // namespace
}  // namespace brv
