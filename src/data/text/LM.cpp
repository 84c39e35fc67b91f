/*
 * Looks up texts by key in the current language and fills numbered placeholders with arguments.
 * The state holds the language id and a dictionary for that language alone, which is dropped when
 * the language is set and read again at the next lookup. Startup settles the language id from the
 * settings or the platform and then applies it through the same setter. A lookup made before that
 * uses the default language.
 */
#include "data/text/LM.hpp"

#include <optional>
#include <unordered_map>

#include "base/log/Log.hpp"
#include "data/text/LangTable.hpp"
#include "data/text/LangVO.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/services/Settings.hpp"

namespace brv {
namespace {

constexpr const char* kMissingPrefix = "UD-";
constexpr size_t kMaxIndexDigits = 9;  // keeps the parsed index within size_t

// An absent dictionary means not read yet, while an empty one means it was read and gave nothing;
// only the first triggers a read.
struct State {
    int currentLang = LM::kDefaultLang;
    std::optional<std::unordered_map<std::string, LangVO>> dictionary;
};
State g_state;
[[maybe_unused]] const bool g_reset = GlobalState::add("LM", [] { g_state = State{}; });

bool validId(int id) { return id >= 0 && id < static_cast<int>(LM::LANG_ARR.size()); }
bool offeredId(int id) { return id >= LM::kFirstOffered && id <= LM::kLastOffered; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest decimal index starting at text[at] that names an argument, or 0.
// Only canonical numbers count: "#01" names argument 0 followed by "1".
size_t indexLength(std::string_view text, size_t at, size_t argCount, size_t& index) {
    size_t best = 0;
    size_t value = 0;
    for (size_t len = 1; len <= kMaxIndexDigits && at + len <= text.size(); ++len) {
        char c = text[at + len - 1];
        if (!isDigit(c) || (len > 1 && text[at] == '0')) break;
        value = value * 10 + static_cast<size_t>(c - '0');
        if (value < argCount) {
            best = len;
            index = value;
        }
    }
    return best;
}

}  // namespace

int LM::CURRENT_LANG() { return g_state.currentLang; }

// An invalid id leaves both language and dictionary as they were. A valid one drops the dictionary
// even if the id is unchanged, which forces a fresh read.
void LM::CURRENT_LANG(int id) {
    if (!validId(id)) {
        log::error("no language with id {}", id);
        return;
    }
    g_state.currentLang = id;
    g_state.dictionary.reset();
}

std::string LM::getLangNameByID(int nID) {
    if (!validId(nID)) {
        log::error("no language with id {}", nID);
        return {};
    }
    return std::string(LANG_ARR[static_cast<size_t>(nID)]);
}

std::string LM::currentLangName() { return getLangNameByID(g_state.currentLang); }

void LM::SetSource() {
    std::unordered_map<std::string, LangVO> dictionary;
    std::string code = currentLangName();
    if (auto entries = LangTable::load()) {
        for (LangEntry& entry : *entries) {
            LangVO vo{entry.key, std::nullopt};
            // A key without a text in this language is still stored, so it can be told apart from
            // an unknown key.
            if (auto it = entry.texts.find(code); it != entry.texts.end()) vo.str = it->second;
            dictionary.insert_or_assign(entry.key, std::move(vo));
        }
    }
    // Stored even when loading failed, so that lookups do not try to load the table again each
    // time.
    g_state.dictionary = std::move(dictionary);
}

namespace {
// The key's entry in the table of the current language (read on first use), or null.
const LangVO* entry(std::string_view strKey) {
    // The returned pointer refers into this dictionary, so it must not be kept across a language
    // change or another SetSource.
    if (!g_state.dictionary) LM::SetSource();
    auto it = g_state.dictionary->find(std::string(strKey));
    return it == g_state.dictionary->end() ? nullptr : &it->second;
}
}  // namespace

// An unknown key comes back visibly marked with the prefix, while a known key lacking a text in
// this language gives an empty string.
std::string LM::getText(std::string_view strKey) {
    const LangVO* found = entry(strKey);
    if (!found) return kMissingPrefix + std::string(strKey);
    return found->str.value_or(std::string());
}

// Unlike getText, treats an unknown key, a missing text and an empty text alike: each gives the
// fallback.
std::string LM::getTextOr(std::string_view strKey, std::string_view fallback) {
    const LangVO* found = entry(strKey);
    if (!found || !found->str || found->str->empty()) return std::string(fallback);
    return *found->str;
}

std::string LM::getText(std::string_view strKey, const std::vector<std::string>& arrParam) {
    if (arrParam.empty()) return getText(strKey);
    return fillPlaceholders(getText(strKey), arrParam);
}

// Works in one pass over the template, so a placeholder that appears inside an argument is not
// expanded. A mark with no matching argument is copied unchanged: "#7" with three arguments stays
// "#7".
std::string LM::fillPlaceholders(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        size_t index = 0;
        size_t digits = text.compare(i, sharp.size(), sharp) == 0
                            ? indexLength(text, i + sharp.size(), args.size(), index)
                            : 0;
        if (digits == 0) {
            out += text[i];
            continue;
        }
        out += args[index];
        // One less than the placeholder's length, because the loop's own increment adds the last
        // step.
        i += sharp.size() + digits - 1;
    }
    return out;
}

int LM::langIDForSystemLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified" ||
        systemLanguage == "ChineseTraditional")
        return 2;
    if (systemLanguage == "Spanish") return 3;
    if (systemLanguage == "Portuguese") return 4;
    if (systemLanguage == "Italian") return 5;
    return kDefaultLang;
}

// The order matters: deleting an id that is not offered makes the next test choose from the system
// language, and by the last line a stored id exists. The platform's language is therefore
// consulted only when no usable choice is stored, and the result is saved for later starts.
void LM::initLanguage() {
    Engine& engine = Engine::current();
    Settings& settings = engine.settings();
    if (settings.hasKey(kLangIdSetting) && !offeredId(settings.getInt(kLangIdSetting))) {
        log::error("stored language id {} is not offered; choosing again",
                   settings.getInt(kLangIdSetting));
        settings.deleteKey(kLangIdSetting);
    }
    if (!settings.hasKey(kLangIdSetting))
        settings.setInt(kLangIdSetting,
                        langIDForSystemLanguage(engine.platform().systemLanguage()));
    CURRENT_LANG(settings.getInt(kLangIdSetting));
}

}  // namespace brv
