/*
 * Holds one replaceable set of screens and builds the do-nothing base on demand, so callers need
 * no null check.
 */
#include "kick/session/KickSceneScreens.hpp"

#include "engine/core/GlobalState.hpp"

namespace brv {

namespace {
std::unique_ptr<KickSceneScreens> g_screens;
const bool registered =
    GlobalState::add("KickSceneScreens", [] { KickSceneScreens::install(nullptr); });
}  // namespace

KickSceneScreens& KickSceneScreens::current() {
    if (!g_screens) g_screens = std::make_unique<KickSceneScreens>();
    return *g_screens;
}

void KickSceneScreens::install(std::unique_ptr<KickSceneScreens> screens) {
    // The previous set is destroyed here, so a reference from current() must not be kept across an
    // install.
    g_screens = std::move(screens);
}

}  // namespace brv
