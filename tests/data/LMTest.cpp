/*
 * Exercises the text lookup, the choice of language and the time strings against small tables held
 * in memory. A test that calls useTable installs a resource reader which serves its XML and counts
 * the reads, so the assertions can tell a cached lookup from a fresh parse. The fixture owns the
 * engine and the counter, and TearDown puts the folder reader back. The language is shared state
 * behind LM: switching it changes what later lookups return, so the order of statements within a
 * test matters.
 */
#include <gtest/gtest.h>

#include "data/text/LM.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "data/text/TimeUtil.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Resources.hpp"
#include "engine/services/Settings.hpp"
#include "support/ExpectLog.hpp"

namespace brv {
namespace {

// Serves one language table from memory, and counts how often it is read.
class TableResources final : public Resources {
public:
    // The counter is borrowed, not owned: it belongs to the fixture and has to outlive the
    // installed reader.
    explicit TableResources(std::string xml, int* reads) : xml_(std::move(xml)), reads_(reads) {}
    std::optional<std::string> read(const std::string& path,
                                    const std::vector<std::string>&) const override {
        // Other paths answer as missing and leave the counter alone, so it counts reads of the
        // language table and nothing else.
        if (path != "lang/lang") return std::nullopt;
        ++*reads_;
        return xml_;
    }

private:
    std::string xml_;
    int* reads_;
};

// Each entry serves one edge: swapped placeholder order, a two-digit index beside its one-digit
// prefix, a translation without placeholders, a missing language and a doubled key.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Langs>
  <lang><id>pair</id><en>#0 and #1</en><es>#1 y #0</es></lang>
  <lang><id>ten</id><en>[#10|#1|#0]</en><es>-</es></lang>
  <lang><id>greet</id><en>Hi #0, you have #1</en><es>Hola</es></lang>
  <lang><id>onlyEn</id><en>English only</en></lang>
  <lang><id>dup</id><en>first</en></lang>
  <lang><id>dup</id><en>second</en></lang>
</Langs>)";

struct LMTest : ::testing::Test {
    Engine engine;
    int reads = 0;
    void useTable(const std::string& xml) {
        Resources::install(std::make_unique<TableResources>(xml, &reads));
    }
    // Runs while the fixture's members are still alive, so the reader that points at the counter
    // is replaced before the counter goes away.
    void TearDown() override {
        Resources::install(
            std::make_unique<FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    }
};

TEST_F(LMTest, LoadsOnFirstLookupAndReloadsOnlyWhenTheLanguageChanges) {
    useTable(kTable);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(LM::getText("onlyEn"), "English only");
    EXPECT_EQ(LM::getText("greet"), "Hi #0, you have #1");
    EXPECT_EQ(reads, 1) << "lookups must not reparse";
    // Switching alone reads nothing that is asserted here; the next lookup brings the count from 1
    // to 2.
    LM::CURRENT_LANG(3);
    EXPECT_EQ(LM::currentLangName(), "es");
    EXPECT_EQ(LM::getText("greet"), "Hola");
    EXPECT_EQ(reads, 2);
    // A known key without a text in this language gives an empty string, while an unknown key
    // comes back as UD- plus the key.
    EXPECT_EQ(LM::getText("onlyEn"), "") << "no text for this language";
    EXPECT_EQ(LM::getText("nope"), "UD-nope");
}

TEST_F(LMTest, PlaceholdersAreFilledInOnePass) {
    useTable(kTable);
    std::vector<std::string> eleven;
    for (int i = 0; i < 11; ++i) eleven.push_back("a" + std::to_string(i));
    EXPECT_EQ(LM::getText("pair", 5, 7), "5 and 7");
    EXPECT_EQ(LM::getText("ten", eleven), "[a10|a1|a0]") << "#10 is argument 10, not #1 + 0";
    // With two arguments index 10 does not exist, so the longest index that fits is 1: #10 becomes
    // y followed by the literal 0.
    EXPECT_EQ(LM::getText("ten", {"x", "y"}), "[y0|y|x]") << "without argument 10: #1 then 0";
    EXPECT_EQ(LM::getText("greet", std::vector<std::string>{}), "Hi #0, you have #1");
    EXPECT_EQ(LM::getText("greet", "#1 the Great", 3), "Hi #1 the Great, you have 3")
        << "an argument's own text is never substituted";
    EXPECT_EQ(LM::getText("dup"), "second") << "a later entry replaces an earlier one";

    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* want;
    };
    // A # that no usable index follows stays as written. In ##0# the middle #0 turns into a and
    // both outer signs remain; twelve arguments end at index 11, so #12 is read as #1 and then a
    // 2.
    for (const Case& c : std::vector<Case>{{"#", {"a"}, "#"},
                                           {"##0#", {"a"}, "#a#"},
                                           {"#01", {"a", "b"}, "a1"},
                                           {"#5 #x", {"a"}, "#5 #x"},
                                           {"100% #0", {"a"}, "100% a"},
                                           {"#12", std::vector<std::string>(12, "z"), "z2"}})
        EXPECT_EQ(LM::fillPlaceholders(c.text, c.args), c.want) << c.text;
}

TEST_F(LMTest, DamagedTableIsALoggedErrorAndEveryKeyShowsAsMissing) {
    // The stray closing tag at the very start is what damages this table; the entry after it is
    // well formed and still must not be served.
    useTable("</lang><Langs><lang><id>a</id><en>x</en></lang></Langs>");
    test::LogCapture log;
    EXPECT_EQ(LM::getText("a"), "UD-a");
    EXPECT_EQ(LM::getText("b"), "UD-b");
    EXPECT_EQ(reads, 1) << "a broken table is not reread on every lookup";
    EXPECT_TRUE(log.hasError("damaged"));
}

TEST_F(LMTest, AnEntryLeftOpenIsALoggedErrorNamingIt) {
    useTable("<Langs><lang><id>a</id><en>x</en><lang><id>b</id><en>y</en></lang></lang></Langs>");
    test::LogCapture log;
    // The text read before the fault is kept, unlike in the damaged table above, where no key
    // resolves.
    EXPECT_EQ(LM::getText("a"), "x");
    EXPECT_TRUE(log.hasError("entry a is not closed"));
}

TEST_F(LMTest, LanguageIdsAndTheFirstStartChoice) {
    EXPECT_EQ(LM::CURRENT_LANG(), 1);
    EXPECT_EQ(LM::getLangNameByID(0), "zh");
    EXPECT_EQ(LM::getLangNameByID(2), "cn");
    struct Case {
        const char* device;
        int id;
    };
    // Both Chinese variants and the plain name map to 2, and a language without an entry of its
    // own, or an empty name, falls back to 1.
    for (Case c : {Case{"ChineseTraditional", 2}, Case{"ChineseSimplified", 2}, Case{"Chinese", 2},
                   Case{"Spanish", 3}, Case{"Portuguese", 4}, Case{"Italian", 5}, Case{"German", 1},
                   Case{"", 1}})
        EXPECT_EQ(LM::langIDForSystemLanguage(c.device), c.id) << c.device;

    auto platform = std::make_unique<FixedPlatformServices>("/tmp", "ChineseTraditional");
    // The raw pointer stays usable after the move because the engine then owns the same object.
    FixedPlatformServices* device = platform.get();
    engine.setPlatform(std::move(platform));
    LM::initLanguage();
    EXPECT_EQ(engine.settings().getInt("langID"), 2);
    EXPECT_EQ(LM::currentLangName(), "cn");
    device->setSystemLanguage("Italian");
    LM::initLanguage();
    EXPECT_EQ(LM::CURRENT_LANG(), 2) << "the stored choice wins over the device";

    test::LogCapture log;
    // Id 0 has a name, zh, but is not offered, so the device's Italian decides and gives 5. This
    // and the lookup of id 6 account for the two errors.
    engine.settings().setInt("langID", 0);
    LM::initLanguage();
    EXPECT_EQ(LM::CURRENT_LANG(), 5) << "a stored id that is not offered is chosen again";
    EXPECT_EQ(LM::getLangNameByID(6), "");
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(LMTest, SwitchStoresTheChoiceThenTellsTheTablesInTheNewLanguage) {
    std::vector<std::string> heard;
    // The listener records the language name at the moment it is called, which proves that the
    // switch comes before the signal.
    SwitchLangCommand::tablesReload().connect([&](int id) {
        heard.push_back("table " + std::to_string(id) + " " + LM::currentLangName());
    });
    SwitchLangCommand::excute(4);
    EXPECT_EQ(engine.settings().getInt("langID"), 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"table 4 pt"}));
    EXPECT_EQ(LM::getText("cancel"), "Cancelar");

    test::LogCapture log;
    // A refused id leaves the language at 4 and sends no signal, so the listener's list keeps its
    // one entry.
    SwitchLangCommand::excute(0);
    EXPECT_EQ(LM::CURRENT_LANG(), 4);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(log.hasError("language id 0"));
}

TEST_F(LMTest, TimeStrings) {
    struct Case {
        int64_t seconds;
        const char* want;
    };
    // 90061 is 86400 + 3600 + 60 + 1, hence 1d 01:01:01. Zero and negative values give the short
    // 00:00, without an hours field.
    for (Case c :
         {Case{59, "00:00:59"}, Case{3725, "01:02:05"}, Case{86399, "23:59:59"},
          Case{86401, "1d 00:00:01"}, Case{90061, "1d 01:01:01"}, Case{172800, "2d 00:00:00"},
          Case{1, "00:00:01"}, Case{0, "00:00"}, Case{-5, "00:00"}})
        EXPECT_EQ(TimeUtil::GetTimeString(c.seconds), c.want) << c.seconds;
    // Exactly one day is a translated phrase, not a clock, so it follows the language; two days go
    // back to the 2d form.
    EXPECT_EQ(TimeUtil::GetTimeString(86400), "1 day");
    LM::CURRENT_LANG(5);
    EXPECT_EQ(TimeUtil::GetTimeString(86400), "1 giorno");
}

}  // namespace
}  // namespace brv
