/*
 * Looks up the scene's UI event system on initialisation and switches input through it for the
 * blocker. If the handle is empty, EventSystem() falls back to the current one.
 */
#include "framework/ui/UISceneController.hpp"

#include "engine/core/Engine.hpp"
#include "framework/ui/manager/UIEventSystem.hpp"

namespace brv {

UIEventSystem& UISceneController::EventSystem() {
    if (!_eventSystem) _eventSystem = &UIEventSystem::Current();
    return *_eventSystem;
}

void UISceneController::ShowBlocker() { EventSystem().SetInputEnabled(false); }

void UISceneController::HideBlocker() { EventSystem().SetInputEnabled(true); }

void UISceneController::OnInitialize() {
    _eventSystem = engine().findObjectOfType<UIEventSystem>(true);
}

}  // namespace brv
