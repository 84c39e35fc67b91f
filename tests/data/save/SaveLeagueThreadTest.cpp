/*
 * Exercises saving careers on a worker thread. A request takes a copy of the career, the worker
 * writes it, and completion happens on the main thread as the engine runs frames, after which the
 * saver object is gone. Tests therefore either pump frames until the instance is null or use quit,
 * engine destruction or finishAll, which complete the saves without frames. Results are judged by
 * reading the slot files back, with the season number telling which request was written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "base/file/AtomicFile.hpp"
#include "data/save/CareerFile.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveFixture.hpp"
#include "data/save/SaveLeagueThread.hpp"
#include "engine/services/Settings.hpp"
#include "support/ExpectLog.hpp"
#include "support/SampleCareer.hpp"

namespace brv {
namespace {

using test::sampleCareer;

class SaveWorker : public test::SaveFixture {
protected:
    // Runs frames until every save is completed, waiting in real time for the worker.
    void finish() {
        ASSERT_TRUE(frameUntil([] { return SaveLeagueThread::instance() == nullptr; }));
    }
    // Returns false on timeout instead of failing, so each caller can assert it. Frames and real
    // time must both advance: the worker needs the time, completion needs the frames.
    bool frameUntil(const std::function<bool()>& done) {
        // A steady clock, so a change of the system time cannot shorten or stretch the wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    int seasonIn(int slot) {
        auto career = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(slot));
        // -1 stands for no readable career, so a missing save fails a comparison instead of
        // crashing the test.
        return career ? career->season : -1;
    }
};

TEST_F(SaveWorker, SavesInTheBackgroundAndCompletesOnTheMainThread) {
    auto career = sampleCareer();
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA1");
    EXPECT_NE(SaveLeagueThread::instance(), nullptr);
    // Were the career shared with the worker and not copied, 99 could end up in the file; the
    // sample's season 3 is expected.
    career->season = 99;  // play goes on: the save holds the career as it was asked for
    finish();
    EXPECT_EQ(seasonIn(0), 3);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA1");
    EXPECT_EQ(engine_->find("SaveLeagueThread"), nullptr);
}

TEST_F(SaveWorker, KeepsOnlyTheLatestPendingRequestOfEachSlot) {
    auto career = sampleCareer(test::kWholeWorld);  // slow enough to queue behind
    // Three requests for one slot in a row: one may already be running, and later ones replace
    // whichever is still waiting.
    for (int season : {1, 2, 3}) {
        career->season = season;
        SaveLeagueThread::run(career, "NEW_LEAGUE_DATA1");
    }
    career->season = 7;
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA2");
    career->season = 4;
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA1");
    // Five requests for two slots leave at most two waiting. The bound is not exact because the
    // worker may have taken some already.
    EXPECT_LE(SaveLeagueThread::instance()->pendingCount(), 2u);  // one per slot at most
    finish();
    EXPECT_EQ(seasonIn(0), 4);
    EXPECT_EQ(seasonIn(1), 7);  // a request for another slot is not replaced
}

TEST_F(SaveWorker, RequestWhileTheLastSaveAwaitsCompletionStillRuns) {
    auto career = sampleCareer();
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA3");
    SaveLeagueThread* saver = SaveLeagueThread::instance();
    // The file appears when the worker has written it, which can be before the main thread has
    // completed the save. The second request is aimed at that gap.
    ASSERT_TRUE(frameUntil([&] { return std::filesystem::exists(slotFile(2)); }));
    career->season = 5;
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA3");
    // The request joins the existing saver; the finished save must not take the saver down with
    // the new request still unserved.
    EXPECT_EQ(SaveLeagueThread::instance(), saver);
    finish();
    EXPECT_EQ(seasonIn(2), 5);
}

TEST_F(SaveWorker, QuittingFinishesRunningAndPendingSaves) {
    auto career = sampleCareer(test::kWholeWorld);
    for (int slot : {0, 1, 2}) {
        career->season = 10 + slot;
        SaveLeagueThread::run(career, CookieForLeague::getNameBySlotIndex(slot));
    }
    // Has to block until the worker is through, since there are no later frames to complete
    // anything.
    engine_->quit();  // no frame has run: the saves are queued or being written
    for (int slot : {0, 1, 2}) EXPECT_EQ(seasonIn(slot), 10 + slot);
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr);
    // Slot 2 was asked for last, so its name is the one remembered.
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA3");
}

TEST_F(SaveWorker, DestroyingTheEngineFinishesSavesToo) {
    auto career = sampleCareer(test::kWholeWorld);
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA1");
    career->season = 6;
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA1");
    // Season 6 may still be waiting here, so destruction must write it too and not just the save
    // in progress. The folder belongs to the fixture and stays, which lets a second engine read
    // the result.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    engine_->setPlatform(std::make_unique<FixedPlatformServices>(dir_));
    EXPECT_EQ(seasonIn(0), 6);
}

TEST_F(SaveWorker, FinishAllCompletesAtOnce) {
    SaveLeagueThread::run(sampleCareer(), "NEW_LEAGUE_DATA2");
    // Completes on the calling thread before it returns, so the checks below need no frames.
    SaveLeagueThread::finishAll();
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr);
    EXPECT_EQ(seasonIn(1), 3);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA2");
}

TEST_F(SaveWorker, FailedWriteIsReportedAndKeepsThePreviousCareer) {
    auto career = sampleCareer();
    // Puts a good career of season 3 in the slot, to be found unharmed after the failed save of
    // season 8.
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career, "NEW_LEAGUE_DATA1"));
    // Creating the career has already recorded the slot as last used; the key is cleared so that
    // the name found at the end comes from the background save.
    engine_->settings().deleteKey(CookieForLeague::lastUsedLeagueNameKey);
    // The worker's temporary file cannot be made where a folder stands in its way.
    std::filesystem::create_directories(slotFile(0).string() + ".tmp/blocked");
    career->season = 8;
    test::LogCapture log;
    SaveLeagueThread::run(career, "NEW_LEAGUE_DATA1");
    // A failed write also has to end the saver, or this wait would run into its deadline.
    finish();
    EXPECT_TRUE(log.hasError("cannot write"));
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(), "SaveLeagueThread save error"),
              log.warnings.end());
    EXPECT_EQ(seasonIn(0), 3);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA1");
}

TEST_F(SaveWorker, NothingToSave) {
    test::LogCapture log;
    CookieForLeague::clearCurrentLeagueData();
    CookieForLeague::saveCurrentLeague(true);
    SaveLeagueThread::run(sampleCareer(), "");
    // One warning for each refused call. Neither starts a saver nor creates the save folder.
    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{"want to save null data ?", "want to save null data ?"}));
    EXPECT_EQ(SaveLeagueThread::instance(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "leaguedata"));
}

TEST_F(SaveWorker, NewCareerIsWrittenAtOnceAndReadBackAsTheCurrentOne) {
    auto career = sampleCareer();
    // Written before the call returns, so it can be loaded without running a frame.
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career, "NEW_LEAGUE_DATA3"));
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA3");
    CookieForLeague::setCurrentLeauge(2);
    ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
    // Selecting the slot reads the file into a new object, so equality has to be checked through
    // the encoded bytes.
    EXPECT_NE(CookieForLeague::currentLeagueData(), career);
    EXPECT_EQ(CareerFile::encode(*CookieForLeague::currentLeagueData()),
              CareerFile::encode(*career));

    // Changes the loaded career, not the local one, because that is what saveCurrentLeague writes.
    CookieForLeague::currentLeagueData()->round = 12;
    CookieForLeague::saveCurrentLeague(true);
    finish();
    EXPECT_EQ(CookieForLeague::getLeagueData("NEW_LEAGUE_DATA3")->round, 12);

    // Name and index must mean the same slot: DATA3 is index 2.
    CookieForLeague::remove("NEW_LEAGUE_DATA3", 2);
    EXPECT_FALSE(CookieForLeague::haveDataInSlot(2));
}

}  // namespace
}  // namespace brv
