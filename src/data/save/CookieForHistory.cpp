#include "data/save/CookieForHistory.hpp"

#include <algorithm>
#include <map>

#include "data/save/HistoryXml.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

namespace {
std::string keyOf(int slotDex) {
    return CookieForHistory::HISTORY_PREFIX + std::to_string(slotDex);
}

// The last text read or written for each slot with its seasons, so that a long history is not
// decoded again at each of the several reads of a season end. A text that differs from the
// stored one (another writer, a cleared store) is decoded afresh.
struct Decoded {
    std::string text;
    std::vector<HistroyVO> seasons;
};
std::map<int, Decoded>& decoded() {
    static std::map<int, Decoded> cache;
    static const bool registered = [] {
        GlobalState::add("CookieForHistory", [] { cache.clear(); });
        return true;
    }();
    (void)registered;
    return cache;
}
// The text of the seasons: the stored text with the new seasons appended when it is still the
// one last read or written and the list only grew (a season end), else written whole.
std::string encode(int slotDex, const std::vector<HistroyVO>& seasons) {
    auto& cache = decoded();
    auto it = cache.find(slotDex);
    if (it != cache.end() &&
        it->second.text == Engine::current().settings().getString(keyOf(slotDex)) &&
        it->second.seasons.size() <= seasons.size() &&
        std::equal(it->second.seasons.begin(), it->second.seasons.end(), seasons.begin())) {
        std::vector<HistroyVO> more(seasons.begin() + it->second.seasons.size(), seasons.end());
        if (auto text = HistoryXml::append(it->second.text, more)) return std::move(*text);
    }
    return HistoryXml::write(seasons);
}

}  // namespace

std::optional<std::vector<HistroyVO>> CookieForHistory::getHistory(int slotDex) {
    std::string text = Engine::current().settings().getString(keyOf(slotDex));
    if (text.empty()) return std::vector<HistroyVO>{};
    auto& cache = decoded();
    if (auto it = cache.find(slotDex); it != cache.end() && it->second.text == text)
        return it->second.seasons;
    std::optional<std::vector<HistroyVO>> seasons = HistoryXml::read(text);
    if (seasons) cache[slotDex] = {std::move(text), *seasons};
    return seasons;
}

void CookieForHistory::setHistory(int slotDex, const std::vector<HistroyVO>& seasons) {
    std::string text = encode(slotDex, seasons);
    Engine::current().settings().setString(keyOf(slotDex), text);
    decoded()[slotDex] = {std::move(text), seasons};
}

void CookieForHistory::remove(int slotDex) {
    Engine::current().settings().deleteKey(keyOf(slotDex));
    decoded().erase(slotDex);
}

}  // namespace brv
