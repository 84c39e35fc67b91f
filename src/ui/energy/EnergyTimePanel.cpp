/*
 * Each frame after the warm-up, works out the unlimited energy time left from the career's start
 * time and writes it to the text.
 */
#include "ui/energy/EnergyTimePanel.hpp"

#include <cmath>

#include "data/config/GameConfig.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/text/TimeUtil.hpp"
#include "economy/clock/GMTTimer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {

void EnergyTimePanel::tick() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return;
    // Start plus duration is the end time, and the clock is taken from it. Truncation goes toward
    // zero: 90.7 s left shows as 90, and -0.5 becomes 0, not -1.
    double left = career->noLimitEnergyStartTime + GameConfig::NO_ENERGY_LIMIT_TIME -
                  GMTTimer::nowLocalSeconds();
    if (auto* text = UiPath::get<UiText>(gameObject(), "Text"))
        text->setText(TimeUtil::GetTimeString(static_cast<int64_t>(std::trunc(left))));
}

void EnergyTimePanel::update() {
    if (engine().clock().unscaledTime > kWarmUp) tick();
}

}  // namespace brv
