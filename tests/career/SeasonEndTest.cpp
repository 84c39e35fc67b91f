// The season end over the small world: history, the move to the next club, promotion and
// relegation with the order of the new lists, the call-up and the save.
#include <gtest/gtest.h>

#include "career/history/HistoryParser.hpp"
#include "career/league/WorldSimulator.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "data/tables/league/CupConfProxy.hpp"
#include "support/ExpectLog.hpp"
#include "support/SmallWorld.hpp"

namespace brv {
namespace {

// Keeps the list's own order, which the tests check. The pointer is dereferenced at once, so the
// league asked for must exist.
std::vector<int> ids(const TeamStatusList* list) {
    std::vector<int> out;
    for (const auto& t : *list) out.push_back(t->id);
    return out;
}

class SeasonEnd : public testing::Test {
protected:
    // The shipped cups draw on leagues and national teams the small world does not have.
    void SetUp() override { world.res.set(CupConfProxy::kResource, "<Cups></Cups>"); }
    // Clubs 3 and 5 finish last in the top league, 14 and 10 first in the bottom one.
    void finalTables() {
        // Every club starts level at 15 points, then the calls below replace four results: 3 and 5
        // drop to 0 and 3 points, 14 and 10 rise to 27 and 24.
        for (int id = 1; id <= 16; ++id) world.result(id, 5, 0, 10, 10);
        world.result(3, 0, 0, 0, 20);
        world.result(5, 1, 0, 0, 20);
        world.result(14, 9, 0, 30, 0);
        world.result(10, 8, 0, 30, 0);
        // Club 4 stays in its league, so these values show that clubs which do not move are reset
        // too.
        world.team(4).aiPlayerGoals = {4, 4};
        world.team(4).playedRound = 14;
    }
    void acceptOffer(int team, int fee) {
        auto offer = std::make_shared<PendingContractVO>();
        offer->team = team;
        offer->contract = std::make_shared<ContractVO>();
        offer->contract->transterFee = fee;
        // The pending list and the next contract hold the same object, and the rollover must clear
        // both.
        world.career->pendingContracts = {offer};
        world.career->nextContract = offer;
    }
    test::SmallWorld world;
};

TEST_F(SeasonEnd, PromotedAndRelegatedClubsSwapInListOrder) {
    finalTables();
    WorldSimulator::setUpAndDownteams();
    const auto& leagues = world.career->teamsStatus;
    // Both lists come out by ascending id and not by table place: 14 won the lower league yet
    // stands behind 10.
    EXPECT_EQ(ids(leagues.find("12_1")), (std::vector<int>{1, 2, 4, 6, 7, 8, 10, 14}));
    EXPECT_EQ(ids(leagues.find("12_2")), (std::vector<int>{3, 5, 9, 11, 12, 13, 15, 16}));
    EXPECT_EQ(world.team(14).leagueIndex, "12_1");
    EXPECT_EQ(world.team(3).leagueIndex, "12_2");
    EXPECT_EQ(WorldSimulator::getTeamLeagueIndex(10), "12_1");
    for (const auto& [index, list] : leagues)
        for (const auto& t : list) {
            EXPECT_EQ(t->playedRound, 0);
            EXPECT_EQ(t->points(), 0);
            // Two zeros, not an empty vector: the goals are cleared but the entries stay.
            EXPECT_EQ(t->aiPlayerGoals, (std::vector<int>{0, 0}));
            EXPECT_EQ(t->aiPlayerAssits.size(), 3u);
        }
}

TEST(SeasonEndLinks, ALeagueWithoutALeagueAbovePromotesNobody) {
    // The bottom league names no league above, though it sets two places.
    test::SmallWorld world(test::smallLeague("12_1", 3, "12_1", "12_2", 0, 0) +
                           test::smallLeague("12_2", 1, "", "12_2", 2, 0));
    // Nine wins put club 9 on top, so it would be the first to go up if its league named one
    // above.
    world.result(9, 9, 0, 9, 0);
    WorldSimulator::setUpAndDownteams();
    EXPECT_EQ(ids(world.career->teamsStatus.find("12_1")),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ids(world.career->teamsStatus.find("12_2")).front(), 9);
}

TEST_F(SeasonEnd, TheRolloverMovesThePlayerAndStoresTheSeason) {
    finalTables();
    // The league has 14 rounds, so round 15 means that the season is complete and may be stored.
    world.career->round = 15;
    world.career->coin = 100;
    world.career->records = std::vector<RoundRecords>(14);
    world.career->records[0].playerGoals = 3;
    world.career->mails = {std::make_shared<MailVO>()};
    world.career->expectTeams = {4, 5};
    world.career->joinNationalTeamLv = 1;
    // Club 14 is itself promoted at this season end, so the player's league comes out right only
    // if it is taken after the clubs have swapped.
    acceptOffer(14, 500);

    WorldSimulator::handleEndOfSeason();
    // Comes before the read-back, so that the save has ended when the slot's data is loaded at the
    // end of the test.
    SaveLeagueThread::finishAll();

    const LeagueStatusVO& vo = *world.career;
    EXPECT_EQ(vo.myTeam, 14);
    EXPECT_EQ(vo.myLeagueIndex, "12_1") << "the new club was promoted";
    EXPECT_EQ(vo.season, 2);
    EXPECT_EQ(vo.round, 1);
    EXPECT_TRUE(vo.records.empty());
    EXPECT_TRUE(vo.mails.empty());
    EXPECT_TRUE(vo.expectTeams.empty());
    EXPECT_TRUE(vo.pendingContracts.empty());
    EXPECT_EQ(vo.nextContract, nullptr);
    ASSERT_NE(vo.myContract, nullptr);
    EXPECT_EQ(vo.myContract->transterFee, 500);
    // The 100 coins from before plus the fee of 500.
    EXPECT_EQ(vo.coin, 600);
    EXPECT_EQ(vo.myNationalTeam, 10012) << "called up at the level asked";

    auto history = CookieForHistory::getHistory(0);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().season, 1);
    // The stored season names the old club and its league, so it has to be recorded before the
    // player moves to club 14.
    EXPECT_EQ(history->front().team, 1);
    EXPECT_EQ(history->front().leagueIndex, "12_1");
    EXPECT_EQ(HistoryParser(history->front()).playerGoals(), 3);
    EXPECT_TRUE(HistoryParser(history->front()).isLeagueDone());

    auto saved = CookieForLeague::getLeagueData(CookieForLeague::LEAGUE_DATA_NAMES[0]);
    ASSERT_NE(saved, nullptr);
    // The saved career already has the new season and club, so the save must follow the rollover.
    EXPECT_EQ(saved->season, 2);
    EXPECT_EQ(saved->myTeam, 14);
}

TEST_F(SeasonEnd, AStoredSeasonIsReplacedNotRepeated) {
    HistroyVO old;
    old.season = 1;
    // Team 77 marks the older record, so the check for team 1 can tell replacing it from keeping
    // it.
    old.team = 77;
    CookieForHistory::setHistory(0, {old});
    world.career->round = 15;
    test::LogCapture log;
    WorldSimulator::recordMyHistroy();
    auto history = CookieForHistory::getHistory(0);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().team, 1);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], "histroy repeat 1");
}

TEST_F(SeasonEnd, AnUnfinishedSeasonIsNotStoredButStillRollsOver) {
    world.career->round = 10;
    // An accepted offer is needed here too, since the season does not roll over without one.
    acceptOffer(2, 0);
    test::LogCapture log;
    WorldSimulator::handleEndOfSeason();
    EXPECT_EQ(world.career->season, 2);
    EXPECT_TRUE(CookieForHistory::getHistory(0)->empty());
    // Other warnings may follow, so just the first one is compared.
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_EQ(log.warnings[0], "season 1 is in round 10 ,cant start next season");
}

TEST_F(SeasonEnd, WithoutAnAcceptedOfferNothingChanges) {
    test::LogCapture log;
    WorldSimulator::handleEndOfSeason();
    // The small world starts in season 1 and no offer was accepted, so the season number has to
    // stay as it was.
    EXPECT_EQ(world.career->season, 1);
    EXPECT_TRUE(log.hasError("next contract"));
}

}  // namespace
}  // namespace brv
