// Checks the shipped language table as content: every key once, a non-empty text in every
// offered language, the same placeholders in each, and a picture for every language id.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "data/text/LM.hpp"
#include "data/text/LangIcons.hpp"
#include "data/text/LangTable.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {

// A multiset keeps repeats, so a translation that uses #0 twice where English uses it once counts
// as different, while a changed word order does not.
std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex kPlaceholder("#[0-9]+");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

TEST(LangTableContent, EveryKeyHasEveryLanguageWithTheSamePlaceholders) {
    auto entries = LangTable::load();
    ASSERT_TRUE(entries.has_value());
    std::set<std::string> keys;
    for (const LangEntry& entry : *entries) {
        EXPECT_TRUE(keys.insert(entry.key).second) << "key twice: " << entry.key;
        auto english = entry.texts.find("en");
        // An assertion that ends the test, because the English text is dereferenced below as the
        // reference for the other languages.
        ASSERT_NE(english, entry.texts.end()) << entry.key;
        for (int id = LM::kFirstOffered; id <= LM::kLastOffered; ++id) {
            std::string code = LM::getLangNameByID(id);
            auto text = entry.texts.find(code);
            ASSERT_NE(text, entry.texts.end()) << entry.key << " has no " << code;
            EXPECT_FALSE(text->second.empty()) << entry.key << " is empty in " << code;
            // The configuration reader keeps entities as written, so texts use none.
            EXPECT_EQ(text->second.find('&'), std::string::npos) << entry.key << " in " << code;
            EXPECT_EQ(placeholders(text->second), placeholders(english->second))
                << entry.key << " in " << code;
        }
    }
    // These keys are looked up by name, so a table without them could pass the loop above and
    // still lack needed words.
    for (const char* required : {"lang1", "lang2", "lang3", "lang4", "lang5", "oneDay", "ok",
                                 "cancel", "quitGame", "loading"})
        EXPECT_TRUE(keys.contains(required)) << required;
}

TEST(LangTableContent, EachLanguageIsNamedInItsOwnWords) {
    const char* names[] = {"English", "中文", "Español", "Português", "Italiano"};
    for (int id = LM::kFirstOffered; id <= LM::kLastOffered; ++id) {
        LM::CURRENT_LANG(id);
        // The five names stay the same whichever language is current: lang3 reads Español in the
        // English table as well as in the Italian one. Ids start at 1, hence the shift by one into
        // the array.
        for (int named = 1; named <= 5; ++named)
            EXPECT_EQ(LM::getText("lang" + std::to_string(named)), names[named - 1]);
    }
}

TEST(LangTableContent, EveryLanguageIdHasAnIcon) {
    for (std::string_view icon : LANG_ICONS) {
        // Two extensions may satisfy the read, but the content must hold an <svg tag, so finding
        // some file under the icon's name is not enough.
        auto svg = Resources::current().read(std::string(icon), {".svg", ".png"});
        ASSERT_TRUE(svg.has_value()) << icon;
        EXPECT_NE(svg->find("<svg"), std::string::npos) << icon;
    }
}

}  // namespace
}  // namespace brv
