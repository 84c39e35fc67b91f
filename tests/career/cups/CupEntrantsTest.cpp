// The cups of each year, their entrants and the draw into groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/cups/CupCareer.hpp"
#include "career/cups/InitTeamsForCup.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "data/tables/FixtureResources.hpp"
#include "data/tables/league/NationConfProxy.hpp"
#include "engine/core/Random.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

constexpr int kEnglishClub = 4;
constexpr int kTopEnglishLeague = 10000;
const std::string kEnglishLeague = "10000_1";

// Keeps the order of teamsStatus, which is the order of entry that the draw tests index into.
std::vector<int> idsOf(const CupStatusVO& cup) {
    std::vector<int> ids;
    for (const auto& t : cup.teamsStatus) ids.push_back(t->id);
    return ids;
}

// Reads whichever career was set last, so call it only after initCup has run on that career. As a
// set it ignores the order in which the cups were created.
std::set<int> runningCups() {
    std::set<int> ids;
    for (const auto& cup : CookieForLeague::currentLeagueData()->cupStatus) ids.insert(cup->cupID);
    return ids;
}

// Season 1 is 2017, so a year becomes season year - 2016 and 2022 is season 6. Cups 5 to 8 are
// expected in each of the six years, while one of cups 1 to 4 joins them in turn: 1, 2, 4, 3, then
// 1 again in 2021.
TEST(CupYear, EachYearRunsItsCupsFullAndDrawnIntoGroupsOfFour) {
    const std::map<int, std::set<int>> expected = {
        {2017, {1, 5, 6, 7, 8}}, {2018, {2, 5, 6, 7, 8}}, {2019, {4, 5, 6, 7, 8}},
        {2020, {3, 5, 6, 7, 8}}, {2021, {1, 5, 6, 7, 8}}, {2022, {2, 5, 6, 7, 8}},
    };
    for (const auto& [year, cups] : expected) {
        SCOPED_TRACE(year);
        // A new career for each year: initCup works on the current career, and the cups of the
        // year before must not be counted with this year's.
        test::shippedWorldCareer(kEnglishClub, kTopEnglishLeague, year - 2016);
        CupSimulator::initCup();  // a cup short of entrants would log "cup error"
        EXPECT_EQ(runningCups(), cups);
        // Declared inside the year loop but outside the cup loop, so a club may return in another
        // year yet not enter two club cups of the same one. National teams are left out of this
        // check.
        std::set<int> clubsInClubCups;
        for (const auto& cup : CookieForLeague::currentLeagueData()->cupStatus) {
            const CupVO& info = *cup->info();
            ASSERT_EQ(static_cast<int>(cup->teamsStatus.size()), info.maxTeams);
            // With exactly maxTeams entrants and four in each group, a team dealt twice or left
            // out of the draw shows up as a group of the wrong size.
            for (int g = 0; g < info.groupNumInGroupStage(); ++g)
                EXPECT_EQ(CupSimulator::getTeamsOfGroup(g, *cup).size(), 4u) << cup->cupID;
            for (const auto& t : cup->teamsStatus) {
                EXPECT_EQ(t->cupID, cup->cupID);
                // Comparing the two booleans checks both directions at once: no club in a national
                // cup and no national team in a club cup. Ids from kFirstNationalId upwards are
                // national teams.
                EXPECT_EQ(t->id >= TeamVO::kFirstNationalId, info.isNationalMatch);
                if (!info.isNationalMatch) {
                    EXPECT_TRUE(clubsInClubCups.insert(t->id).second)
                        << "club " << t->id << " in two club cups";
                }
            }
        }
    }
}

// A cup of all nations (32 teams) with that start year and interval.
std::string nationsCup(int id, int startYear, int intervalYear) {
    return "<cup><id>" + std::to_string(id) +
           "</id><name>N</name><homeAwayRound>0</homeAwayRound>"
           "<nationalMatch>1</nationalMatch><startYear>" +
           std::to_string(startYear) + "</startYear><intervalYear>" + std::to_string(intervalYear) +
           "</intervalYear><difficulty>1</difficulty><maxTeams>32</maxTeams><zone>0</zone>"
           "<awardGems>1</awardGems><have3rdMatch>1</have3rdMatch>"
           "<roundsArr>2|4|6|8|10|12|14|16</roundsArr></cup>";
}

// Cup 60 starts in 2018 with an interval of 4, so it runs in 2018, 2022 and 2026. Cup 61 has an
// interval of 0, which means once only, in 2018. Neither runs in 2017, before the start year, and
// 2019 is one year into the interval.
TEST(CupYear, ACupRunsInItsStartYearAndEveryIntervalAfter) {
    test::FixtureResources res;
    res.set(CupConfProxy::kResource,
            "<Cups>" + nationsCup(60, 2018, 4) + nationsCup(61, 2018, 0) + "</Cups>");
    const std::map<int, std::set<int>> expected = {
        {2017, {}}, {2018, {60, 61}}, {2019, {}}, {2022, {60}}, {2026, {60}}};
    for (const auto& [year, cups] : expected) {
        // Each year is reached directly by its season number, 2026 being season 10, so whether a
        // cup runs must follow from the year alone and not from seasons played before.
        test::shippedWorldCareer(kEnglishClub, 0, year - 2016);
        CupSimulator::initCup();
        EXPECT_EQ(runningCups(), cups) << year;
    }
}

// The entrants of cup 5 from the top English league: its first five places.
std::vector<int> englishEntrants(const CupStatusVO& cup) {
    std::vector<int> ids;
    for (const auto& t : cup.teamsStatus) {
        auto vo = TeamsConfigProxy::instance().getTeamVOByID(t->id);
        // Filters on the league a club starts in and keeps the entry order, so the result can be
        // compared with a ranking place by place.
        if (vo->initLeagueIndex == kEnglishLeague) ids.push_back(t->id);
    }
    return ids;
}

// The list must hold at least five teams, as the loop does not check its size.
std::vector<int> firstFive(const TeamStatusList& list) {
    std::vector<int> ids;
    for (size_t i = 0; i < 5; ++i) ids.push_back(list[i]->id);
    return ids;
}

// Season 1 has no finished table to go by, so places go by ability. From season 2 the league table
// decides, and the test turns that table upside down so that the two rules cannot give the same
// answer.
TEST(CupYear, ClubsQualifyByStrengthFirstAndByTheFinalTableLater) {
    test::shippedWorldCareer(kEnglishClub, 0);
    CupSimulator::initCup();
    const auto byAbility = StatisticsUtil::getSortedTeamsByAbility(kEnglishLeague);
    // Vectors compare in order, so this checks that the five clubs also enter by rank, not just
    // that the right five are in.
    EXPECT_EQ(englishEntrants(*CupSimulator::getCupStatusVO(5)), firstFive(byAbility));

    // This replaces the current career. The ability ranking taken from the first one stays usable
    // because both fill the league from the same team table.
    auto career = test::shippedWorldCareer(kEnglishClub, 0, 2);
    // The weakest clubs finish on top.
    const TeamStatusList& league = *career->teamsStatus.find(kEnglishLeague);
    // Wins equal the position in the ability ranking: the strongest club gets 0, the next 1, and
    // the weakest of n clubs gets n - 1.
    for (size_t i = 0; i < byAbility.size(); ++i) {
        // The result is dereferenced without a check for end, which relies on every club of the
        // ranking having a record in the new career's league.
        auto record = *std::find_if(league.begin(), league.end(),
                                    [&](const auto& t) { return t->id == byAbility[i]->id; });
        record->win = static_cast<int>(i);
    }
    // Must come after the wins are written, since the entrants are picked from the table as it
    // stands during this call.
    CupSimulator::initCup();
    const auto table = StatisticsUtil::getSortedTeams(kEnglishLeague);
    // Guards the premise: if both rankings began with the same five clubs, the next check would
    // pass whichever rule was used.
    EXPECT_NE(firstFive(table), firstFive(byAbility));
    EXPECT_EQ(englishEntrants(*CupSimulator::getCupStatusVO(5)), firstFive(table));
}

// A club cup of four ranges of four places and twenty single places: 36 clubs for 32 places.
std::string crowdedCupTable() {
    std::string teams = "10000_1#1_4|10001_1#1_4|10002_1#1_4|10003_1#1_4";
    // Ten positions in two leagues give twenty entries such as 10004_1#3_3, where first and last
    // place are equal. With 4 x 4 = 16 places from the ranges above, that makes 36.
    for (int pos = 1; pos <= 10; ++pos) {
        teams += "|10004_1#" + std::to_string(pos) + "_" + std::to_string(pos);
        teams += "|10005_1#" + std::to_string(pos) + "_" + std::to_string(pos);
    }
    return "<Cups><cup><id>50</id><name>Crowded</name><homeAwayRound>0</homeAwayRound>"
           "<nationalMatch>0</nationalMatch><startYear>2017</startYear><intervalYear>1"
           "</intervalYear><difficulty>1</difficulty><maxTeams>32</maxTeams><zone>1</zone>"
           "<awardGems>1</awardGems><have3rdMatch>1</have3rdMatch><teams>" +
           teams + "</teams><roundsArr>3|5|7|9|11|13|15|17</roundsArr></cup></Cups>";
}

// Four of the 36 clubs must go. The player's club is put on a single place, where it could be
// dropped, and several seeds keep the result from resting on one lucky draw.
TEST(CupYear, SurplusClubsAreDroppedFromSinglePlacesButNeverThePlayersClub) {
    test::FixtureResources res;
    res.set(CupConfProxy::kResource, crowdedCupTable());
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        // Seed before the career is built, because shippedWorldCareer draws the quick result table
        // from this generator.
        Random::seed(seed);
        test::shippedWorldCareer(0, 0);
        // The ranking can be read only once a career exists, so the career starts without a club
        // and the player's club is filled in afterwards, still before initCup chooses the
        // entrants.
        const int myClub =
            StatisticsUtil::getSortedTeamsByAbility("10004_1")[0]->id;  // a single place
        CookieForLeague::currentLeagueData()->myTeam = myClub;
        CupSimulator::initCup();
        auto cup = CupSimulator::getCupStatusVO(50);
        ASSERT_EQ(cup->teamsStatus.size(), 32u);
        EXPECT_TRUE(CupSimulator::isTeamJoinedCup(myClub, *cup)) << seed;
        int ranged = 0;
        for (const auto& t : cup->teamsStatus) {
            const std::string& index =
                TeamsConfigProxy::instance().getTeamVOByID(t->id)->initLeagueIndex;
            // Counts the clubs from the four leagues with ranges. All 16 must remain, which leaves
            // 16 of the 20 single places in a cup of 32.
            if (index != "10004_1" && index != "10005_1") ++ranged;
        }
        EXPECT_EQ(ranged, 16) << "ranges of several places are never cut";
    }
}

// With 32 entrants and eight groups, entrant i goes to group i % 8: entrants 0, 8, 16 and 24 share
// group 0, and entrant 31 lands in group 7, named H.
TEST(CupDraw, ClubsAreDealtRoundTheGroupsInEntryOrder) {
    test::shippedWorldCareer(kEnglishClub, 0);
    CupSimulator::initCup();
    auto cup = CupSimulator::getCupStatusVO(6);
    const std::vector<int> e = idsOf(*cup);
    auto groupOf = [&](int i) { return CupSimulator::getTeamGroup(e[i], *cup); };
    for (int i : {0, 8, 16, 24}) EXPECT_EQ(groupOf(i), 0);
    for (int i : {7, 15, 23, 31}) EXPECT_EQ(groupOf(i), 7);
    EXPECT_EQ(CupSimulator::getTeamGroupName(e[31], *cup), "H");
}

// Builds the entrants by hand, three seeds and thirteen others, so that the outcome of the draw is
// known. Dealing in plain entry order would put others[0] in group 0 and seeds[0] in group 1, so
// the checks below tell the two orders apart.
TEST(CupDraw, NationalSeedsAreSpreadFirst) {
    test::shippedWorldCareer(kEnglishClub, 0);
    auto cup = std::make_shared<CupStatusVO>();
    cup->cupID = 1;  // 16 national teams in four groups
    std::vector<int> seeds, others;
    for (const auto& team : TeamsConfigProxy::instance().nationalTeamList()) {
        // The reference aliases one of the two vectors, and the address comparison on the next
        // line picks its limit: 3 for seeds, 13 for the others. Teams beyond the limit are
        // skipped.
        auto& bucket = team->ability >= InitTeamsForCup::kSeedAbility ? seeds : others;
        if (bucket.size() < (&bucket == &seeds ? 3u : 13u)) bucket.push_back(team->id);
    }
    // Entry order mixes them: the draw must still deal the seeds first.
    std::vector<int> entry = {others[0], seeds[0], others[1], seeds[1], seeds[2]};
    // Skips the first two others, which are already in the list: 5 + 11 = 16 entrants.
    entry.insert(entry.end(), others.begin() + 2, others.end());
    for (int id : entry) {
        auto record = std::make_shared<TeamStatusVO>();
        record->id = id;
        cup->teamsStatus.push_back(record);
    }
    InitTeamsForCup::setTeamGroupForGroupStage(*cup, true);
    // The seeds take groups 0, 1 and 2. The others continue from there: others[0] gets group 3 and
    // others[1] wraps round to group 0.
    EXPECT_EQ(CupSimulator::getTeamGroup(seeds[0], *cup), 0);
    EXPECT_EQ(CupSimulator::getTeamGroup(seeds[1], *cup), 1);
    EXPECT_EQ(CupSimulator::getTeamGroup(seeds[2], *cup), 2);
    EXPECT_EQ(CupSimulator::getTeamGroup(others[0], *cup), 3);
    EXPECT_EQ(CupSimulator::getTeamGroup(others[1], *cup), 0);
}

// Takes a nation id, not a team id, and the nation must be in the table because the result is used
// unchecked.
int zoneOf(int nation) { return NationConfProxy::instance().getNationByID(nation)->zone; }

TEST(CupWorldCup2018, TheFixedThirtyTwoPlayInTheirOwnGroups) {
    test::shippedWorldCareer(kEnglishClub, 0, 2);
    CupSimulator::initCup();
    auto cup = CupSimulator::getCupStatusVO(2);
    ASSERT_EQ(cup->teamsStatus.size(), 32u);
    std::map<int, int> perGroup;
    for (const auto& t : cup->teamsStatus) {
        const int group2018 = TeamsConfigProxy::instance().getTeamVOByID(t->id)->group2018;
        // Groups in the table count from 1 and 0 marks a team outside the fixed 32, while
        // getTeamGroup counts from 0. Without this stop an outsider would be compared with group
        // -1.
        ASSERT_GE(group2018, 1) << t->id;
        EXPECT_EQ(CupSimulator::getTeamGroup(t->id, *cup), group2018 - 1);
        ++perGroup[group2018];
    }
    // Comparing the whole map also catches a missing group or a ninth one, not only wrong counts.
    EXPECT_EQ(perGroup,
              (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}));
    // Zero means that nobody had to make way, as the player has no national team here.
    EXPECT_EQ(cup->replacedNationalTeam, 0);
}

TEST(CupWorldCup2018, ThePlayersTeamTakesTheGroupOfTheWeakestOfHisZone) {
    // A national team outside the fixed 32.
    int mine = 0;
    for (const auto& team : TeamsConfigProxy::instance().nationalTeamList())
        if (team->group2018 == 0 && zoneOf(team->nationID) == 1) mine = team->id;
    ASSERT_NE(mine, 0);
    auto career = test::shippedWorldCareer(kEnglishClub, mine, 2);
    career->myNation = mine;
    CupSimulator::initCup();
    auto cup = CupSimulator::getCupStatusVO(2);
    ASSERT_TRUE(CupSimulator::isTeamJoinedCup(mine, *cup));
    // The player's team comes in by a swap, so the size of the cup must not change.
    EXPECT_EQ(cup->teamsStatus.size(), 32u);
    auto replaced = TeamsConfigProxy::instance().getTeamVOByID(cup->replacedNationalTeam);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(zoneOf(replaced->nationID), 1);
    EXPECT_FALSE(CupSimulator::isTeamJoinedCup(replaced->id, *cup));
    for (const auto& t : cup->teamsStatus) {
        auto vo = TeamsConfigProxy::instance().getTeamVOByID(t->id);
        if (t->id != mine && zoneOf(vo->nationID) == 1) {
            // Equal ability is allowed, since several teams of the zone may tie for weakest.
            EXPECT_GE(vo->ability, replaced->ability);
        }
    }
    // The player's team has group2018 of 0 and so no group of its own; it takes over the one of
    // the team it replaced.
    EXPECT_EQ(CupSimulator::getTeamGroup(mine, *cup), replaced->group2018 - 1);
}

TEST(CupNational, ThePlayersTeamIsBroughtInOnlyInItsZone) {
    // The weakest national team of zone 1 never makes a 16-team cup of 34 on its own.
    std::shared_ptr<const TeamVO> weakest;
    for (const auto& team : TeamsConfigProxy::instance().nationalTeamList())
        if (zoneOf(team->nationID) == 1 && (!weakest || team->ability < weakest->ability))
            weakest = team;
    auto career = test::shippedWorldCareer(kEnglishClub, weakest->id);
    career->myNation = weakest->nationID;
    CupSimulator::initCup();
    auto europe = CupSimulator::getCupStatusVO(1);
    EXPECT_TRUE(CupSimulator::isTeamJoinedCup(weakest->id, *europe));
    // A replaced team proves that the player's team was swapped in and did not simply qualify.
    EXPECT_NE(europe->replacedNationalTeam, 0);
    EXPECT_EQ(europe->teamsStatus.size(), 16u);
    EXPECT_EQ(CupSimulator::myCupStatus(1), europe);

    // Season 4 (2020) runs the American cup only: a European team stays out of it.
    career = test::shippedWorldCareer(kEnglishClub, weakest->id, 4);
    CupSimulator::initCup();
    auto america = CupSimulator::getCupStatusVO(3);
    EXPECT_FALSE(CupSimulator::isTeamJoinedCup(weakest->id, *america));
    EXPECT_EQ(america->replacedNationalTeam, 0);
}

}  // namespace
}  // namespace brv
