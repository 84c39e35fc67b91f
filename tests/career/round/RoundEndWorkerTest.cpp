// The league and cup round-end workers: a failing thread, a worker removed early, a second
// worker refused, and the chain of workers started from callbacks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "career/CareerFixture.hpp"
#include "career/round/HandleEndOfCupRoundThread.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// The tests run a league or cup round-end worker on a fresh career, step the engine while it
// works, and compare the career in memory, and once the slot file, with copies taken beforehand. A
// run takes the player's result or nullopt, the round and a callback; the cup worker also takes a
// cup id. The static instance is what refuses a second league worker, and its going null tells the
// cup tests that the wait is over. Failures are provoked by giving a club the id 9998 and are read
// back through LogCapture.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class RoundEndWorkerTest : public CareerFixture {
protected:
    // A club the teams table does not know, in the player's league: its fixture fails.
    void damageMyLeague(LeagueStatusVO& vo) {
        // The search result is used unchecked, so the career's table must hold the player's league
        // with at least one club in it.
        vo.teamsStatus.find(vo.myLeagueIndex)->back()->id = 9998;
    }
};

TEST_F(RoundEndWorkerTest, AWeekWithoutMyMatchStillMovesTheWorldOn) {
    auto career = newCareer();
    const int opponent =
        LeagueEncounterUtil::getOpponentTeam(career->myTeam, 1, career->myLeagueIndex);
    ASSERT_NE(opponent, 0);
    bool called = false;
    // With nullopt there is no match of the player to book: the round goes from 1 to 2 and
    // totalWeeks to 1, but records stays empty.
    HandleEndOfLeagueRoundThread::run(
        std::nullopt, 1, [&] { called = true; }, false, false);
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(called);
    EXPECT_EQ(career->round, 2);
    EXPECT_EQ(career->totalWeeks, 1);
    EXPECT_TRUE(career->records.empty());
    // Every club has played once but the player's and its opponent, whose match was not his.
    for (const auto& [index, teams] : career->teamsStatus)
        for (const auto& t : teams)
            EXPECT_EQ(t->playedRound, t->id == career->myTeam || t->id == opponent ? 0 : 1);
}

TEST_F(RoundEndWorkerTest, AFailingThreadIsReportedAndLeavesNoHalfBookedRoundSaved) {
    auto career = newCareer();
    damageMyLeague(*career);
    // Copied after the damage, so 9998 is in both tables and only a change made by the worker can
    // make them differ.
    const auto before = teamTables(*career);
    const std::string savedBefore = fileBytes(slotFile());
    const int readBefore = QuickSimulateMatchUtil::index();
    bool called = false;
    {
        // The capture has to span the wait as well as the start, because the error comes up while
        // the worker runs.
        LogCapture log;
        HandleEndOfLeagueRoundThread::run(
            myResult(*career), 1, [&] { called = true; }, true, true);
        ASSERT_TRUE(waitForWorker());
        // This must stop the test on a mismatch, since the next check indexes the first error.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("9998"), std::string::npos) << log.errors[0];
    }
    // A save still under way could change the slot file after the comparison, so saves are
    // finished before the bytes are read.
    SaveLeagueThread::finishAll();
    EXPECT_TRUE(called);  // the wait is over
    EXPECT_TRUE(HandleEndOfLeagueRoundThread::lastRunFailed());
    EXPECT_EQ(career->round, 1);
    EXPECT_EQ(career->totalWeeks, 0);
    EXPECT_TRUE(career->records.empty());
    EXPECT_TRUE(teamTables(*career) == before);
    EXPECT_EQ(QuickSimulateMatchUtil::index(), readBefore);
    EXPECT_EQ(fileBytes(slotFile()), savedBefore);
}

TEST_F(RoundEndWorkerTest, AWorkerRemovedEarlyJoinsItsThreadAndUndoesTheRound) {
    auto career = newCareer();
    const auto before = teamTables(*career);
    bool called = false;
    auto* worker = HandleEndOfLeagueRoundThread::run(
        myResult(*career), 1, [&] { called = true; }, false, false);
    engine_->step();  // starts the thread
    LogCapture log;
    // The removal is followed by one more step before the checks. The callback still runs although
    // the round is taken back, so whoever waits for the worker is released.
    engine_->destroy(&worker->gameObject());
    engine_->step();
    EXPECT_EQ(HandleEndOfLeagueRoundThread::instance(), nullptr);
    EXPECT_TRUE(called);
    EXPECT_EQ(career->round, 1);
    EXPECT_TRUE(teamTables(*career) == before);
    EXPECT_EQ(log.warnings.size(), 1u);
    for (int i = 0; i < 3; ++i) engine_->step();  // its posted result finds no worker
    EXPECT_EQ(career->round, 1);
}

TEST_F(RoundEndWorkerTest, AnEngineShutDownWithARunningWorkerWaitsForItsThread) {
    newCareer();
    HandleEndOfLeagueRoundThread::run(std::nullopt, 1, nullptr, false, false);
    engine_->step();
    LogCapture log;
    // The static instance must be cleared along with the engine; left set, it would make a later
    // run be refused.
    engine_.reset();
    EXPECT_EQ(HandleEndOfLeagueRoundThread::instance(), nullptr);
}

TEST_F(RoundEndWorkerTest, ASecondWorkerIsRefusedAndItsCallbackNeverRuns) {
    newCareer();
    bool secondCalled = false;
    // No engine step lies between the two runs, so a worker holds the single place from the moment
    // run returns, not from the start of its thread.
    HandleEndOfLeagueRoundThread::run(std::nullopt, 1, nullptr, false, false);
    {
        LogCapture log;
        EXPECT_EQ(HandleEndOfLeagueRoundThread::run(
                      std::nullopt, 1, [&] { secondCalled = true; }, false, false),
                  nullptr);
        EXPECT_EQ(log.errors, std::vector<std::string>{
                                  "there have been a HandleEndOfLeagueRoundThread running"});
    }
    ASSERT_TRUE(waitForWorker());
    EXPECT_FALSE(secondCalled);
}

TEST_F(RoundEndWorkerTest, ACallbackStartsTheNextWeekAtOnce) {
    auto career = newCareer();
    int weeks = 0;
    // The callback passes itself on and reads career->round, which has already moved on when it is
    // called. The calls start weeks 2 and 3, the third call starts nothing, and the round ends at
    // 4. The old worker must have given up its place by then, or run would refuse the next one.
    std::function<void()> next = [&] {
        if (++weeks < 3)
            HandleEndOfLeagueRoundThread::run(std::nullopt, career->round, next, false, false);
    };
    HandleEndOfLeagueRoundThread::run(std::nullopt, 1, next, false, false);
    ASSERT_TRUE(waitUntil([&] { return weeks == 3; }));
    EXPECT_EQ(career->round, 4);
}

TEST_F(RoundEndWorkerTest, ACupWorkerForACupThatIsNotRunningEndsTheWait) {
    newCareer();
    bool called = false;
    LogCapture log;
    HandleEndOfCupRoundThread::run(
        std::nullopt, 77, 1, [&] { called = true; }, true, false);
    ASSERT_TRUE(waitUntil([] { return HandleEndOfCupRoundThread::instance() == nullptr; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RoundEndWorkerTest, ACupWorkerStaysUpASecondAndLeavesTheLeagueWeek) {
    auto career = newCareer();
    ASSERT_FALSE(career->cupStatus.empty());
    auto cup = career->cupStatus.front();
    const int cupRound = cup->round;
    // Left at 0 if the callback never runs, which makes the difference below zero or less and
    // fails the check.
    double endedAt = 0;
    const double startedAt = engine_->clock().unscaledTime;
    HandleEndOfCupRoundThread::run(
        std::nullopt, cup->cupID, cupRound, [&] { endedAt = engine_->clock().unscaledTime; }, true,
        false);
    ASSERT_TRUE(waitUntil([] { return HandleEndOfCupRoundThread::instance() == nullptr; }));
    EXPECT_GT(endedAt - startedAt, HandleEndOfCupRoundThread::kMinSeconds);
    EXPECT_EQ(cup->round, cupRound + 1);
    EXPECT_EQ(career->round, 1);
}

TEST_F(RoundEndWorkerTest, AFailingCupRoundIsUndone) {
    auto career = newCareer();
    ASSERT_FALSE(career->cupStatus.empty());
    auto cup = career->cupStatus.front();
    // One entrant becomes a club the table lacks.
    const int lost = cup->teamsStatus.back()->id;
    cup->teamsStatus.back()->id = 9998;
    // The knockout lists name clubs by id, apart from teamsStatus, so the lost club is replaced
    // there too and the pairings agree with the entrants.
    for (auto* list : {&cup->knokoutTeams32, &cup->knokoutTeams16})
        for (auto& entry : *list)
            if (entry.team == lost) entry.team = 9998;
    const CupStatusVO before = *cup;
    // The teams are held by pointer, so their values are copied out one by one; the comparison
    // after the run is then of contents, not of addresses.
    std::vector<TeamStatusVO> entrants;
    for (const auto& t : cup->teamsStatus) entrants.push_back(*t);
    LogCapture log;
    HandleEndOfCupRoundThread::run(std::nullopt, cup->cupID, cup->round, nullptr, false, false);
    ASSERT_TRUE(waitUntil([] { return HandleEndOfCupRoundThread::instance() == nullptr; }));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(cup->round, before.round);
    std::vector<TeamStatusVO> after;
    for (const auto& t : cup->teamsStatus) after.push_back(*t);
    EXPECT_TRUE(after == entrants);
}

}  // namespace
}  // namespace brv::test
