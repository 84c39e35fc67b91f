// Game services on a desktop: the local provider signs the player in at launch, keeps unlocks
// and best scores in the data folder across restarts and shrugs off a damaged file; counted
// achievements keep their progress across launches and report their true percentage; a
// signed-out player's scores and counts are dropped and only start a sign-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "base/file/AtomicFile.hpp"
#include "economy/gameservices/AchievementIDS.hpp"
#include "economy/gameservices/AchievementUtil.hpp"
#include "economy/gameservices/GPlayService.hpp"
#include "economy/gameservices/LocalGameServices.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"
#include "support/ExpectLog.hpp"
#include "support/ReportedAchievements.hpp"

namespace brv::test {
namespace {

constexpr const char* kAssists = AchievementIDS::achievement_500_assists;

class GameServicesTest : public testing::Test {
protected:
    // The folder name carries the process id and the test name, so tests running side by side in
    // separate processes never share a data folder. Clearing it first drops what an earlier
    // process with the same id may have left.
    GameServicesTest() {
        dir = std::filesystem::temp_directory_path() /
              ("brv-gameservices-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        launch();
    }
    ~GameServicesTest() override {
        // The engine goes before the folder, so that nothing it owns still uses the files while
        // they are removed.
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    // A fresh run of the game on the same data folder, its service signed in by the local
    // provider as the first frame starts.
    void launch() {
        // Assigning a new engine over the old one would build the new one first. Resetting
        // beforehand keeps two engines from being alive together and lets the global state be
        // cleared between them.
        engine.reset();
        GlobalState::resetAll();
        engine = std::make_unique<Engine>();
        engine->setPlatform(std::make_unique<FixedPlatformServices>(dir));
        engine->setSettings(std::make_unique<Settings>(dir / "settings.json"));
        GPlayService::create();
        engine->runFrames(2);
    }
    static LocalGameServices& local() {
        // The cast is unchecked: this and percent() hold only while the service's provider is a
        // LocalGameServices. The tests that install ReportedAchievements call neither.
        return *static_cast<LocalGameServices*>(GPlayService::instance()->provider());
    }
    static double percent(const char* key) {
        // The provider files its percentages under the mapped id, not under the achievement key.
        return local().percent(AchievementIDS::GpgIdMap(key));
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(GameServicesTest, CountedAchievementsReportTheirShareAndKeepItAcrossRestarts) {
    ASSERT_TRUE(GPlayService::instance()->isReady());
    AchievementUtil::increase(kAssists, 3);
    AchievementUtil::increase(kAssists, 3);
    engine->runFrames(1);
    EXPECT_EQ(AchievementIDS::progress(kAssists), 6);
    // Both increases count: 3 + 3 = 6 of 500 is 1.2 percent. 1.2 has no exact binary form, so it
    // is compared at float precision, while 100 is exact and can be compared as a double.
    EXPECT_FLOAT_EQ(percent(kAssists), 1.2);

    launch();
    EXPECT_EQ(AchievementIDS::progress(kAssists), 6) << "the count goes on after a restart";
    // 6 + 494 reaches the target of 500 exactly. The next 500 take the count to 1000, so the count
    // itself has no cap and only the percentage stops at 100.
    AchievementUtil::increase(kAssists, 494);
    engine->runFrames(1);
    EXPECT_DOUBLE_EQ(percent(kAssists), 100.0);
    AchievementUtil::increase(kAssists, 500);
    engine->runFrames(1);
    EXPECT_EQ(AchievementIDS::progress(kAssists), 1000);
    EXPECT_DOUBLE_EQ(percent(kAssists), 100.0) << "never past complete";
}

TEST_F(GameServicesTest, PercentagesOfEveryTargetAreWholeShares) {
    // Besides plain shares such as 3 of 500 = 0.6, the cases pin the edges: 1500 of 1000 is capped
    // at 100, a negative count gives 0, and a target of 0 gives 0 instead of a division by zero.
    struct Case {
        int progress, target;
        float percent;
    } cases[] = {{0, 10, 0},    {3, 500, 0.6f},    {1, 20, 5},  {9, 10, 90},
                 {10, 10, 100}, {1500, 1000, 100}, {-4, 10, 0}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AchievementUtil::percentOf(c.progress, c.target), c.percent)
            << c.progress << " of " << c.target;
    // A key in the table of targets that is not also a known achievement key fails here and is
    // named in the message.
    for (const auto& [key, target] : AchievementIDS::CountDictionary())
        EXPECT_TRUE(AchievementIDS::isKey(key)) << key;
    // The size is pinned, so adding or removing an achievement means changing this number too.
    EXPECT_EQ(AchievementIDS::all().size(), 28u);
    EXPECT_EQ(AchievementIDS::target(AchievementIDS::achievement_1000_goals), 1000);
    // An achievement without a count has no target at all, which differs from a target of 0.
    EXPECT_EQ(AchievementIDS::target(AchievementIDS::achievement_hat_trick), std::nullopt);
}

TEST_F(GameServicesTest, UnlocksAndBestScoresAreKeptOnDiskAndNeverGoBack) {
    AchievementUtil::unlock(AchievementIDS::achievement_hat_trick);
    AchievementUtil::ReportAchievement(AchievementIDS::achievement_1000_goals, 40.0f);
    int answers = 0, successes = 0;
    // The lambda writes to the locals by reference, so both answers have to arrive while this test
    // is still running; the frame run below delivers them.
    auto count = [&](bool ok) {
        ++answers;
        successes += ok;
    };
    GPlayService& service = *GPlayService::instance();
    const std::string goals = GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS();
    service.SubmitScore(goals, 120, count);
    service.SubmitScore(goals, 80, count);  // a worse score is taken but not kept
    EXPECT_EQ(answers, 0) << "answers come later, never from inside the call";
    engine->runFrames(1);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(successes, 2);

    // The restart destroys the engine and with it the component that service refers to, so that
    // reference must not be used from here on. The values checked below can only come from the
    // data folder.
    launch();
    // 10 percent arrives after 40 was loaded from disk, and the higher value has to stay.
    AchievementUtil::ReportAchievement(AchievementIDS::achievement_1000_goals, 10.0f);
    engine->runFrames(1);
    EXPECT_DOUBLE_EQ(percent(AchievementIDS::achievement_hat_trick), 100.0);
    EXPECT_DOUBLE_EQ(percent(AchievementIDS::achievement_1000_goals), 40.0);
    EXPECT_EQ(local().best(goals), 120);
    // A leaderboard that never got a score has no best, rather than a best of 0.
    EXPECT_EQ(local().best(GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS()), std::nullopt);
}

TEST_F(GameServicesTest, ADamagedFileIsSetAsideAndTheCareerBesideItIsUntouched) {
    std::filesystem::path kept = dir / LocalGameServices::kFileName;
    std::filesystem::path career = dir / "career0.dat";
    // The first text is JSON cut short. The other three parse but have the wrong shape: a list at
    // the top, a list in place of the achievements object, and a word where a number belongs.
    const char* bad[] = {"{\"achievements\": {\"x\": 1", "[1, 2]",
                         "{\"achievements\": [], \"scores\": {}}",
                         "{\"achievements\": {\"x\": \"many\"}, \"scores\": {}}"};
    for (const char* text : bad) {
        ASSERT_TRUE(writeFileAtomic(kept, text));
        ASSERT_TRUE(writeFileAtomic(career, "career bytes"));
        {
            // The capture spans only the launch, because that is when the file is read and the
            // damage has to be reported.
            LogCapture log;
            launch();
            EXPECT_TRUE(log.hasError("damaged")) << text;
        }
        EXPECT_TRUE(GPlayService::instance()->isReady()) << text;
        // From the second round on, the round before had saved this unlock, but the damaged text
        // replaced that file, so the service must start again from nothing.
        EXPECT_DOUBLE_EQ(percent(AchievementIDS::achievement_hat_trick), 0.0);
        EXPECT_EQ(readFile(career), "career bytes");
        // For a path, += extends the file name itself, whereas /= would name an entry inside it.
        std::filesystem::path aside = kept;
        aside += ".damaged";
        EXPECT_EQ(readFile(aside), text);

        // Setting the damaged file aside must leave a working store behind: a new unlock has to
        // survive another restart.
        AchievementUtil::unlock(AchievementIDS::achievement_hat_trick);
        engine->runFrames(1);
        launch();
        EXPECT_DOUBLE_EQ(percent(AchievementIDS::achievement_hat_trick), 100.0) << text;
        // Without this, the next round could find the copy left by this one instead of one it made
        // itself.
        std::filesystem::remove(aside);
    }
}

TEST_F(GameServicesTest, ASignedOutPlayerLosesScoresAndCountsAndOnlyStartsASignIn) {
    // A service over a platform where the player is signed out and sign-ins fail.
    engine->destroy(&GPlayService::instance()->gameObject());
    // Destruction is carried out at the end of a frame, so one has to pass before the launch
    // service is gone and another can take its place.
    engine->runFrames(1);
    ReportedAchievements& platform = ReportedAchievements::install(false);
    // This must be set before the next frame, since the service makes its launch sign-in there.
    platform.signInSucceeds = false;
    int fails = 0;
    GPlayService::instance()->OnConnectFailHandler.connect([&] { ++fails; });
    {
        LogCapture log;
        engine->runFrames(1);  // the launch sign-in
        EXPECT_EQ(log.warnings, std::vector<std::string>{"Failed to authenticate"});
    }
    EXPECT_EQ(fails, 1);

    bool called = false;
    // This second capture starts after the launch sign-in, so its warnings come from the calls
    // below.
    LogCapture log;
    GPlayService::instance()->SubmitScore("career_goals", 50, [&](bool) { called = true; });
    GPlayService::instance()->ShowLeaderBoard("career_goals");
    AchievementUtil::increase(kAssists, 7);
    AchievementUtil::unlock(AchievementIDS::achievement_hat_trick);
    AchievementUtil::show();
    engine->runFrames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(platform.scores.empty());
    EXPECT_TRUE(platform.reports.empty());
    EXPECT_TRUE(platform.leaderboardScreens.empty());
    EXPECT_EQ(platform.achievementScreens, 0);
    EXPECT_EQ(AchievementIDS::progress(kAssists), 0) << "a signed-out count is dropped";
    // The launch accounts for one sign-in and the five calls above for three more, so some of them
    // start none. All four attempts fail, which makes four failure signals.
    EXPECT_EQ(platform.signIns, 1 + 3);
    EXPECT_EQ(fails, 4);
    // The warning is searched for, not compared with the whole list, because others may stand
    // beside it.
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(), "GameCenter is not ready"),
              log.warnings.end());
}

TEST_F(GameServicesTest, TheAchievementsScreenOpensOnceTheSignInItStartedSucceeds) {
    engine->destroy(&GPlayService::instance()->gameObject());
    engine->runFrames(1);
    ReportedAchievements& platform = ReportedAchievements::install(false);
    // The sign-in is left hanging, so that the test can give the answer itself at a moment of its
    // choosing.
    platform.answersSignIn = false;
    engine->runFrames(1);
    AchievementUtil::show();
    AchievementUtil::show();  // a second tap waits for the same sign-in
    EXPECT_EQ(platform.achievementScreens, 0);
    // The player counts as signed in before the signal goes out, so that its handlers already find
    // the new state.
    platform.signedIn_ = true;
    GPlayService::instance()->OnConnectSuccessHandler.emit();
    GPlayService::instance()->OnConnectSuccessHandler.emit();  // a later sign-in opens nothing
    EXPECT_EQ(platform.achievementScreens, 1);
    AchievementUtil::show();
    EXPECT_EQ(platform.achievementScreens, 2) << "signed in, the screen opens at once";
}

TEST_F(GameServicesTest, OneServiceLivesThroughSceneLoads) {
    GPlayService* first = GPlayService::instance();
    EXPECT_EQ(GPlayService::create(), nullptr);
    GameObject* extra = engine->createObject("another");
    // Adding the component directly goes round the check in create(), which returns null while a
    // service lives. The first service must still stay the instance.
    extra->addComponent<GPlayService>();
    // The scene builds nothing, so the one service found afterwards must have come through the
    // load.
    engine->defineScene("Next", [](Engine&) {});
    engine->loadScene("Next");
    engine->runFrames(2);
    EXPECT_EQ(GPlayService::instance(), first);
    EXPECT_EQ(engine->findObjectsOfType<GPlayService>().size(), 1u);
}

}  // namespace
}  // namespace brv::test
