/*
 * Joins base address, id and suffix: host base, id "ab" and ".png" give a path ending in "ab.png".
 */
#include "ui/social/FBScoreVO.hpp"

#include "engine/services/Settings.hpp"

namespace brv {

std::string FBScoreVO::icon(const Settings& settings) const {
    std::string base = settings.getString(isFBAccount ? kGraphSetting : kHostSetting);
    if (base.empty()) return {};
    return base + id + (isFBAccount ? "/picture?width=128&height=128" : ".png");
}

}  // namespace brv
