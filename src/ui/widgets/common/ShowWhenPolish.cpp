/*
 * Decides once, at start, from the device's language whether its object is active.
 */
#include "ui/widgets/common/ShowWhenPolish.hpp"

#include "data/config/GameConfig.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {

void ShowWhenPolish::start() {
    bool polish = engine().platform().systemLanguage() == kPolish;
    // The debug flag widens only the flagged case; unflagged content stays hidden on a Polish
    // device even in debug.
    gameObject().setActive(needShowWHenPolish ? polish || GameConfig::IS_DEBUG : !polish);
}

}  // namespace brv
