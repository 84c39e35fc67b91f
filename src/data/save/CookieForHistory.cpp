#include "data/save/CookieForHistory.hpp"

#include "data/save/HistoryXml.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Settings.hpp"

namespace brv {

namespace {
std::string keyOf(int slotDex) {
    return CookieForHistory::HISTORY_PREFIX + std::to_string(slotDex);
}
}  // namespace

std::optional<std::vector<HistroyVO>> CookieForHistory::getHistory(int slotDex) {
    std::string text = Engine::current().settings().getString(keyOf(slotDex));
    if (text.empty()) return std::vector<HistroyVO>{};
    return HistoryXml::read(text);
}

void CookieForHistory::setHistory(int slotDex, const std::vector<HistroyVO>& seasons) {
    Engine::current().settings().setString(keyOf(slotDex), HistoryXml::write(seasons));
}

void CookieForHistory::remove(int slotDex) {
    Engine::current().settings().deleteKey(keyOf(slotDex));
}

}  // namespace brv
