// What the season statistics read of the real cups of the shipped world: a team's cup schedule
// and the cup records of the season, with the titles.
#include <gtest/gtest.h>

#include "career/cups/CupCareer.hpp"
#include "career/cups/CupSimulator.hpp"
#include "career/history/MakeHistroyVOUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"

namespace brv {
namespace {

constexpr int kClub = 4;  // plays the two-leg top club cup (5) in 2017
constexpr int kNation = 10000;
constexpr int kTwoLegCup = 5;
constexpr int kNationsCup = 1;  // 16 nations in one leg

class CupRecords : public testing::Test {
protected:
    void SetUp() override {
        // Seeding before the career and the cups are built lets the draws repeat from run to run.
        Random::seed(7);
        test::shippedWorldCareer(kClub, kNation);
        CupSimulator::initCup();
    }
    // As a member it is constructed before SetUp runs and outlives the test body.
    Engine engine_;  // the inbox rules of a cup round end read stored settings
};

TEST_F(CupRecords, TheGroupStageIsScheduledAhead) {
    struct Case {
        int team, cupID;
        size_t rows;
    };
    // A team has three group matches in the one-leg cup and twice as many in the two-leg cup.
    for (Case c : {Case{kClub, kTwoLegCup, 6}, Case{kNation, kNationsCup, 3}}) {
        auto rows = StatisticsUtil::getCupTeamSchedule(c.team, c.cupID);
        ASSERT_EQ(rows.size(), c.rows) << "cup " << c.cupID;
        const CupVO* cup = CupConfProxy::instance().getCupVO(c.cupID);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FALSE(rows[i].isDone);
            EXPECT_FALSE(rows[i].isLeague());
            // cupRound counts from 1 within the cup, while round is the week taken from the cup's
            // own calendar at index i.
            EXPECT_EQ(rows[i].cupRound, static_cast<int>(i) + 1);
            EXPECT_EQ(rows[i].round, cup->roundsArr[i]);
            EXPECT_TRUE(rows[i].team1 == c.team || rows[i].team2 == c.team);
        }
    }
    EXPECT_TRUE(StatisticsUtil::getCupTeamSchedule(kClub, kNationsCup).empty()) << "not in it";
}

TEST_F(CupRecords, APlayedCupEntersTheSeasonRecord) {
    auto cup = CupSimulator::getCupStatusVO(kTwoLegCup);
    ASSERT_NE(cup, nullptr);
    test::playThrough(*cup);
    auto rows = StatisticsUtil::getCupTeamSchedule(kClub, kTwoLegCup);
    // Without this check an empty schedule would pass the loop below unnoticed.
    ASSERT_FALSE(rows.empty());
    for (const ScheduleVO& row : rows) EXPECT_TRUE(row.isDone);
    EXPECT_EQ(rows.size(), cup->records.size()) << "every match of the club is the player's";

    HistroyVO season = MakeHistroyVOUtil::make(*CookieForLeague::currentLeagueData());
    // The season may hold records of other cups too, so this one is looked up by its cupID.
    auto record = std::find_if(season.cupRecords.begin(), season.cupRecords.end(),
                               [](const CupHistoryVO& q) { return q.cupID == kTwoLegCup; });
    ASSERT_NE(record, season.cupRecords.end());
    EXPECT_EQ(record->team, kClub);
    // The expected values are asked of CupSimulator and not written as numbers, because they
    // depend on how the cup was drawn and played.
    EXPECT_EQ(record->order, CupSimulator::getOrder(kClub, *cup));
    EXPECT_EQ(record->playedRounds, static_cast<int>(cup->records.size()));
    EXPECT_EQ(record->goalOrder, CupSimulator::scorerOrder(kTwoLegCup, kClub));
    // Holds whether or not the club wins: the title must be reported exactly when the champion is
    // this club.
    EXPECT_EQ(StatisticsUtil::isLeagueCupChampion(), CupSimulator::getCupChampion(*cup) == kClub);
    EXPECT_FALSE(StatisticsUtil::isNationalCupChampion()) << "the nations' cup is still to play";
}

}  // namespace
}  // namespace brv
