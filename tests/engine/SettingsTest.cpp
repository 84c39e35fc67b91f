/*
 * Writes settings to a file in a temporary folder, reads them back through a second Settings
 * object, and checks what happens when the file is damaged or cannot be written. The fixture makes
 * the folder before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/file/AtomicFile.hpp"
#include "engine/services/Settings.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

namespace fs = std::filesystem;

struct SettingsFile : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() /
        ("brv-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "settings.json";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SettingsFile, ValuesOfEachKindSurviveARestartAndDeletion) {
    std::string history(200000, 'x');  // a whole career history is one long text
    {
        // Scoped so that this store is gone before the next one opens the file; the values can
        // then come only from disk.
        Settings s(file);
        s.setInt("langID", 3);
        s.setFloat("musicVol", 0.25f);
        s.setString("history", history);
        s.setInt("gone", 1);
        s.deleteKey("gone");
        ASSERT_TRUE(s.save());
    }
    Settings s(file);
    EXPECT_EQ(s.getInt("langID"), 3);
    EXPECT_FLOAT_EQ(s.getFloat("musicVol"), 0.25f);
    EXPECT_EQ(s.getString("history"), history);
    EXPECT_FALSE(s.hasKey("gone"));
    EXPECT_EQ(s.getInt("missing", 7), 7);
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("langID"));
}

TEST_F(SettingsFile, ADamagedFileIsLoggedSetAsideAndTheGameStartsWithEmptySettings) {
    // Three kinds of damage: JSON cut short, valid JSON that is an array instead of an object, and
    // bytes that are no JSON.
    for (const char* bytes : {"{\"langID\": {\"i\": 3", "[1, 2]", "\x01\x02garbage"}) {
        ASSERT_TRUE(writeFileAtomic(file, bytes));
        test::LogCapture log;
        Settings s(file);
        EXPECT_TRUE(log.hasError("damaged")) << bytes;
        EXPECT_FALSE(s.hasKey("langID"));
        EXPECT_TRUE(fs::exists(dir / "settings.json.damaged"));
        s.setInt("langID", 2);
        EXPECT_TRUE(s.save());
        EXPECT_EQ(Settings(file).getInt("langID"), 2);
        fs::remove(file);
    }
}

TEST_F(SettingsFile, AStoreThatCannotBeWrittenSaysSoAndKeepsItsValues) {
    // A regular file in the folder's place makes every path below it impossible to create.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    Settings s(dir / "blocker" / "settings.json");
    s.setInt("soundOn", 0);
    test::LogCapture log;
    EXPECT_FALSE(s.save());
    EXPECT_FALSE(log.errors.empty());
    // The fallback of 1 differs from the stored 0, so a lost value would show.
    EXPECT_EQ(s.getInt("soundOn", 1), 0);
}

}  // namespace
}  // namespace brv
