#pragma once
// The history of finished seasons of each save slot, one XML text a slot in the settings store
// under "HISTORY_PREFIX_" and the slot number.

#include <optional>
#include <string>
#include <vector>

#include "data/save/HistroyVO.hpp"

namespace brv {

class CookieForHistory {
public:
    static inline const std::string HISTORY_PREFIX = "HISTORY_PREFIX_";

    // An empty list when the slot has none yet; nothing when its text holds no seasons.
    static std::optional<std::vector<HistroyVO>> getHistory(int slotDex);
    static void setHistory(int slotDex, const std::vector<HistroyVO>& seasons);
    static void remove(int slotDex);
};

}  // namespace brv
