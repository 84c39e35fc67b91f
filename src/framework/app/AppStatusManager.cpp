/*
 * Keeps one persistent manager in a global handle and switches the engine's target frame rate as
 * the application pauses and resumes.
 */
#include "framework/app/AppStatusManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"

namespace brv {
namespace {
Handle<AppStatusManager> g_instance;
[[maybe_unused]] const bool g_reset =
    GlobalState::add("AppStatusManager", [] { g_instance.reset(); });
}  // namespace

AppStatusManager* AppStatusManager::instance() { return g_instance.get(); }

void AppStatusManager::awake() {
    if (g_instance) {
        engine().destroy(&gameObject());
        // Leaving here keeps the duplicate from replacing the live instance or being kept across
        // scene loads.
        return;
    }
    g_instance = this;
    gameObject().dontDestroyOnLoad();
}
void AppStatusManager::onApplicationPause(bool paused) {
    engine().setTargetFrameRate(paused ? kBackgroundFrameRate
                                       : static_cast<int>(Clock::kLogicFrameRate));
}

}  // namespace brv
