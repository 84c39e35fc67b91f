#pragma once
// The controller of a whole scene (one screen). The first one to wake up in a scene becomes
// UIManager's current scene controller; it holds the scene's UI input dispatcher, through which
// the blocker switches all UI input of the scene off and on.

#include "framework/ui/manager/UIController.hpp"

namespace brv {

class UIEventSystem;

class UISceneController : public UIController {
public:
    // The held dispatcher, or the scene's current one, which is then held.
    UIEventSystem& EventSystem();
    void ShowBlocker();
    void HideBlocker();

protected:
    void OnInitialize() override;
    void OnAfterStart() override {}

private:
    Handle<UIEventSystem> _eventSystem;
};

}  // namespace brv
