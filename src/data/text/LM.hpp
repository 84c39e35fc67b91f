#pragma once
// The text lookup: a key in, the text of the current language out, with the placeholders #0,
// #1, ... filled from arguments. The table loads on the first lookup and stays until the
// language changes. A key the table lacks gives "UD-" followed by the key, so a missing text
// shows on screen; a key without a text in the current language gives "".
//
// Languages by id: 0 "zh" (never offered), 1 "en" (the default), 2 "cn", 3 "es", 4 "pt", 5 "it".
// The code names the element of the table and the suffix of the other per-language tables.

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

class LM {
public:
    static constexpr std::array<std::string_view, 6> LANG_ARR = {"zh", "en", "cn",
                                                                 "es", "pt", "it"};
    static constexpr int kDefaultLang = 1;
    static constexpr int kFirstOffered = 1;  // ids offered to the player: 1..5
    static constexpr int kLastOffered = 5;
    static constexpr std::string_view sharp = "#";
    // The stored choice in the settings store.
    static constexpr const char* kLangIdSetting = "langID";

    // The current language id.
    static int CURRENT_LANG();
    // Switches the id and drops the loaded table; the next lookup loads the new language. An id
    // outside 0..5 is a logged error and changes nothing.
    static void CURRENT_LANG(int id);
    // The code of a language id ("en" for 1); "" with a logged error outside 0..5.
    static std::string getLangNameByID(int nID);
    static std::string currentLangName();

    // (Re)loads the table for the current language. A missing or damaged table is a logged
    // error and leaves an empty table (every key then shows as missing), not reparsed per lookup.
    static void SetSource();

    static std::string getText(std::string_view strKey);
    // The key's text in the current language, or the fallback when the table lacks the key or
    // holds no text for it in this language (names that fall back to their configured form).
    static std::string getTextOr(std::string_view strKey, std::string_view fallback);
    // The text with its placeholders filled in one pass: at each "#" the longest run of digits
    // naming an index that has an argument is replaced by that argument, so with eleven
    // arguments "#10" is argument 10, with two it is argument 1 followed by "0", and text
    // inside an argument is never substituted again. A "#" with no such index stays as it is.
    static std::string getText(std::string_view strKey, const std::vector<std::string>& arrParam);
    template <class First, class... Rest>
    static std::string getText(std::string_view strKey, const First& first, const Rest&... rest) {
        return getText(
            strKey, std::vector<std::string>{fmt::format("{}", first), fmt::format("{}", rest)...});
    }
    static std::string fillPlaceholders(std::string_view text,
                                        const std::vector<std::string>& args);

    // The language chosen on first start for a device language name ("ChineseTraditional",
    // "Spanish", ...): Chinese of any script 2, Spanish 3, Portuguese 4, Italian 5, else 1.
    static int langIDForSystemLanguage(std::string_view systemLanguage);
    // Start-up: stores the device's choice as langID when none is stored (or the stored one is
    // not an offered id), then makes the stored id current.
    static void initLanguage();
};

}  // namespace brv
