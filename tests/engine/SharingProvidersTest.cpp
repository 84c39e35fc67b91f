// The desktop's stand-ins for the phone's share sheet and notification centre: shared files
// land in the pictures folder under names of their own, and pending reminders are kept in a
// schedule file that survives the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/file/AtomicFile.hpp"
#include "engine/services/LocalNotifications.hpp"
#include "engine/services/ShareSheet.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

namespace fs = std::filesystem;

// The process id and test name in the folder name keep parallel runs and neighbouring tests apart.
struct ProviderFolder : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("brv-providers-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Uses one fixed name, so a second call overwrites the first source. A share must therefore
    // have copied the bytes by the time it returns.
    fs::path source(const std::string& bytes) {
        fs::path f = dir / "sharedImg.png";
        writeFileAtomic(f, bytes);
        return f;
    }
};

// The counter goes between stem and extension: sharedImg.png becomes sharedImg-1.png, then
// sharedImg-2.png. Reading the first copy last shows that neither the new source nor the second
// share changed it.
TEST_F(ProviderFolder, EachShareKeepsItsOwnCopyAndSaysWhere) {
    ShareFolder folder(dir / "pictures");
    const ShareOutcome first = folder.share({source("first"), "image/*", "msg", "title"});
    const ShareOutcome second = folder.share({source("second"), "image/*", "msg", "title"});
    ASSERT_TRUE(first.handed);
    ASSERT_TRUE(second.handed);
    EXPECT_EQ(first.keptAt, dir / "pictures" / "sharedImg-1.png");
    EXPECT_EQ(second.keptAt, dir / "pictures" / "sharedImg-2.png");
    EXPECT_EQ(readFile(first.keptAt), "first") << "a later share replaces no earlier one";
    EXPECT_EQ(readFile(second.keptAt), "second");
}

// One case lacks the source, the other the destination, since no folder can be made below a
// regular file. Both must report failure three ways: not handed over, no path, and a logged error.
TEST_F(ProviderFolder, AShareWithNothingToCopyOrNowhereToPutItFails) {
    const fs::path blocker = dir / "not-a-folder";
    writeFileAtomic(blocker, "x");
    const struct {
        const char* what;
        fs::path file;
        fs::path folder;
    } cases[] = {
        {"missing file", dir / "never-written.png", dir / "pictures"},
        {"folder under a file", source("png"), blocker / "pictures"},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        const ShareOutcome out = ShareFolder(c.folder).share({c.file, "image/*", "", ""});
        EXPECT_FALSE(out.handed) << c.what;
        EXPECT_TRUE(out.keptAt.empty()) << c.what;
        EXPECT_FALSE(log.errors.empty()) << c.what;
    }
}

// Values follow the order of the struct's members. The fifth is the channel id and must match the
// one registered in the schedule test.
LocalNotification reminder(const std::string& title, int64_t ticks) {
    return {title, "body", "icon_small", "icon_large", "Brevantis", ticks};
}

TEST_F(ProviderFolder, TheScheduleFileHoldsWhatIsPendingAfterEachChange) {
    const fs::path file = dir / "notifications.json";
    StoredNotifications store(file);
    store.registerChannel({"Brevantis", "name", "description", 3});
    store.send(reminder("⚽ one", 100));
    store.send(reminder("🎉 two", 200));
    // Reads the file while the store is still alive, so each send must have written it already;
    // saving only on destruction would fail here.
    auto kept = StoredNotifications::readPending(file);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].title, "⚽ one");
    EXPECT_EQ(kept[1].fireTicks, 200);
    EXPECT_EQ(kept[1].largeIcon, "icon_large");
    EXPECT_EQ(kept[1].channelId, "Brevantis");
    EXPECT_FALSE(fs::exists(dir / "notifications.json.tmp")) << "written through a renamed file";

    // Cancelling has to reach the file too, or the reminders would come back in the next process.
    store.cancelAll();
    EXPECT_TRUE(StoredNotifications::readPending(file).empty());
}

TEST_F(ProviderFolder, PendingRemindersStopAtTheLimit) {
    StoredNotifications store(dir / "notifications.json");
    test::LogCapture log;
    // Goes three past the limit. Each extra send is dropped with one warning, which gives the
    // three warnings counted below, and neither memory nor file grows further.
    for (size_t i = 0; i < LocalNotifications::kMostPending + 3; ++i)
        store.send(reminder("r" + std::to_string(i), static_cast<int64_t>(i)));
    EXPECT_EQ(store.pending().size(), LocalNotifications::kMostPending);
    EXPECT_EQ(StoredNotifications::readPending(store.file()).size(),
              LocalNotifications::kMostPending);
    EXPECT_EQ(log.warnings.size(), 3u);
}

TEST_F(ProviderFolder, ADamagedScheduleReadsAsEmptyAndSaysSo) {
    // Well-formed JSON whose title is a number: a wrong type counts as damage just as broken
    // syntax does, and the result is empty instead of a half-read list.
    writeFileAtomic(dir / "notifications.json", R"({"pending": [{"title": 3}]})");
    test::LogCapture log;
    EXPECT_TRUE(StoredNotifications::readPending(dir / "notifications.json").empty());
    EXPECT_TRUE(log.hasError("damaged"));
}

}  // namespace
}  // namespace brv
