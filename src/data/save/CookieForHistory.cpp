#include "data/save/CookieForHistory.hpp"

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
    std::string text = HistoryXml::write(seasons);
    Engine::current().settings().setString(keyOf(slotDex), text);
    decoded()[slotDex] = {std::move(text), seasons};
}

void CookieForHistory::remove(int slotDex) {
    Engine::current().settings().deleteKey(keyOf(slotDex));
    decoded().erase(slotDex);
}

}  // namespace brv
