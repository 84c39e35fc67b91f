#pragma once
// Every screen of the career road, by its template, with how the game opens it. A screen that
// lands gets one row here; until then the screen-opening benchmark still builds its template
// alone, so no screen is left unmeasured.

#include <functional>
#include <string>
#include <vector>

namespace brv::bench {

struct ScreenEntry {
    std::string templatePath;    // "ui/league/LeagueMainView"
    std::function<bool()> open;  // opens the screen as the game does; false when it cannot
};

// The screens in road order; they open on a loaded career of the shipped world.
const std::vector<ScreenEntry>& screenCatalog();

}  // namespace brv::bench
