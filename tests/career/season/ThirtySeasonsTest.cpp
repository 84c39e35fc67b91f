// Thirty seasons of the shipped world through the real round-end workers, round skipper, cup
// rules and season end, checked after every season: league sizes, every fixture played, goals
// for equal to goals against, one champion in each cup of the year, and a career that loads
// back as it was saved.
#include <gtest/gtest.h>

#include <set>

#include "career/cups/CupSimulator.hpp"
#include "career/league/LeagueEncounterUtil.hpp"
#include "career/standings/StatisticsUtil.hpp"
#include "career/support/SeasonPlayer.hpp"
#include "data/save/CareerFile.hpp"
#include "data/save/CookieForHistory.hpp"
#include "data/tables/league/CupConfProxy.hpp"

namespace brv {
namespace {

// One career is played through in a single test, with a fixed seed. Each pass plays the season,
// checks the finished tables and cups, signs an offer and rolls over, then checks the new leagues,
// the history and the saved file. The order matters: results must be checked before the rollover
// resets them, and the save only after it. The helpers report through gtest, and a fatal failure
// in one of them leaves only that helper, so the loop asks for it at the end of each pass.
constexpr int kSeasons = 30;
constexpr uint64_t kSeed = 30;

// Weeks of the league's season in which the team has a fixture.
int fixturesOf(int team, const std::string& league, int totalRounds) {
    int n = 0;
    for (int week = 1; week <= totalRounds; ++week)
        if (LeagueEncounterUtil::getEncounterVO(team, week, league)) ++n;
    return n;
}

// The set of clubs spans all leagues, so a club listed in two leagues fails just as one listed
// twice in the same league does. Running this before and after the rollover shows that the change
// of season neither loses nor doubles a club.
void expectLeagueSizes(const LeagueStatusVO& vo, int season) {
    std::set<int> clubs;
    for (const auto& [index, teams] : vo.teamsStatus) {
        const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
        ASSERT_NE(league, nullptr) << index;
        EXPECT_EQ(static_cast<int>(teams.size()), league->teamNum)
            << "league " << index << " in season " << season;
        for (const auto& t : teams) EXPECT_TRUE(clubs.insert(t->id).second) << "club " << t->id;
    }
}

// The finished season, before the rollover resets it.
void expectSeasonPlayedOut(const LeagueStatusVO& vo, int season) {
    for (const auto& [index, teams] : vo.teamsStatus) {
        const LeagueVO* league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
        int goals = 0, conceded = 0;
        for (const auto& t : teams) {
            // The expected count comes from the fixture list rather than from totalRounds, so a
            // week in which a club has no fixture is not counted against it.
            const int fixtures = fixturesOf(t->id, index, league->totalRounds);
            EXPECT_EQ(t->playedRound, fixtures) << "club " << t->id << " season " << season;
            EXPECT_EQ(static_cast<int>(t->simpleRoundRecords.size()), fixtures);
            EXPECT_EQ(t->win + t->draw + t->lose, fixtures);
            goals += t->goals;
            conceded += t->beGoals;
        }
        // Clubs of a league meet only each other there, so each goal scored is also one conceded
        // in the same table; a match booked for one side only would break the balance.
        EXPECT_EQ(goals, conceded) << "league " << index << " season " << season;
    }
    auto mine = vo.myTeamStatus();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(static_cast<int>(vo.records.size()), mine->playedRound) << "the player's matches";
}

void expectCupsDecided(const LeagueStatusVO& vo, int season) {
    int due = 0;
    for (const CupVO& cup : CupConfProxy::instance().cupList()) {
        const int d = vo.year() - cup.startYear;
        // An interval of 0 means a cup held once, in its start year, and is tested first because
        // the remainder by 0 is undefined. With an interval of 4, a cup is due 0, 4 and 8 years
        // after its start but not after 3, and before the start year d is negative and it is not
        // due.
        if (d >= 0 && (cup.intervalYear == 0 ? d == 0 : d % cup.intervalYear == 0)) ++due;
    }
    EXPECT_EQ(static_cast<int>(vo.cupStatus.size()), due) << "season " << season;
    for (const auto& cup : vo.cupStatus) {
        EXPECT_TRUE(cup->isCupEnd()) << "cup " << cup->cupID << " season " << season;
        const int champion = CupSimulator::getCupChampion(*cup);
        EXPECT_NE(champion, 0) << "cup " << cup->cupID << " season " << season;
        // The champion must also be one of the entrants, which a wrong but nonzero id would not
        // be.
        EXPECT_TRUE(CupSimulator::isTeamJoinedCup(champion, *cup));
        int goals = 0, conceded = 0;
        for (const auto& t : cup->teamsStatus) {
            goals += t->goals;
            conceded += t->beGoals;
        }
        EXPECT_EQ(goals, conceded) << "cup " << cup->cupID << " season " << season;
    }
}

void expectLoadsAsSaved(const LeagueStatusVO& vo) {
    SaveLeagueThread::finishAll();
    auto loaded = CookieForLeague::getLeagueData(CookieForLeague::current_league_name());
    ASSERT_NE(loaded, nullptr);
    // Comparing the encoded forms covers all that the file format stores, without a list of fields
    // to keep up to date here.
    EXPECT_EQ(CareerFile::encode(*loaded), CareerFile::encode(vo));
}

TEST(ThirtySeasons, EverySeasonAddsUp) {
    test::SeasonPlayer player(kSeed);
    ASSERT_TRUE(player.started());
    for (int season = 1; season <= kSeasons; ++season) {
        // The reference is used on both sides of the rollover, so the season must be advanced in
        // this same object and not in a replacement.
        LeagueStatusVO& vo = test::SeasonPlayer::career();
        ASSERT_EQ(vo.season, season);
        std::string fault = player.playSeason();
        ASSERT_EQ(fault, "") << "season " << season;
        expectLeagueSizes(vo, season);
        expectSeasonPlayedOut(vo, season);
        expectCupsDecided(vo, season);
        ASSERT_TRUE(player.endSeason()) << "no offer at the end of season " << season;
        ASSERT_EQ(vo.season, season + 1);
        expectLeagueSizes(vo, season + 1);
        auto history = CookieForHistory::getHistory(0);
        ASSERT_TRUE(history);
        // Slot 0 gains one stored season per rollover, so after season 3 there are 3.
        EXPECT_EQ(static_cast<int>(history->size()), season);
        expectLoadsAsSaved(vo);
        if (testing::Test::HasFatalFailure()) return;
    }
    // The career's totals read every stored season and the new one.
    TotalLeagueRecordInfo totals = StatisticsUtil::getTotalRecordInfo();
    // Thirty stored seasons and the one just begun make 31 entries.
    EXPECT_EQ(static_cast<int>(totals.teamOrders.size()), kSeasons + 1);
    EXPECT_GT(totals.goals, 0);
    EXPECT_GT(totals.champions(), 0) << "thirty seasons at the strongest clubs that ask";
    const int value = StatisticsUtil::getMarketValue();
    EXPECT_GT(value, 157080);
    EXPECT_LE(value, 300000000);
}

}  // namespace
}  // namespace brv
