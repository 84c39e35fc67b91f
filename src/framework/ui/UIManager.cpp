#include "framework/ui/UIManager.hpp"

#include "engine/core/GlobalState.hpp"
#include "framework/ui/UISceneController.hpp"

namespace brv {
namespace {
Handle<UISceneController> g_current;
Signal<> g_sceneLoaded;
[[maybe_unused]] const bool g_reset = GlobalState::add("UIManager", [] {
    g_current.reset();
    g_sceneLoaded.clear();
});
}  // namespace

UISceneController* UIManager::CurrentSceneController() { return g_current.get(); }

void UIManager::RegisterController(UISceneController& controller) {
    g_current = &controller;
    g_sceneLoaded.emit();
}

Signal<>& UIManager::SceneLoaded() { return g_sceneLoaded; }

}  // namespace brv
