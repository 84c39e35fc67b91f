/*
 * Logs the experience table in one pass, taking each step as the difference between neighbouring
 * totals; level 1 is measured against getExp(0).
 */
#include "debug/scenes/TestExp.hpp"

#include "base/log/Log.hpp"
#include "career/player/ExpUtil.hpp"

namespace brv {

void TestExp::start() {
    for (int level = 1; level <= ExpUtil::kMaxLevel; ++level) {
        const int exp = ExpUtil::getExp(level);
        log::info("{}    {}    {}", level, exp, exp - ExpUtil::getExp(level - 1));
    }
    finish();
}

}  // namespace brv
