#pragma once
// TODO: the registry of the screen layer. This stand-in knows the current scene controller and
// raises SceneLoaded when one registers; that is all commands and tasks ask of it.

#include "engine/core/Lifetime.hpp"
#include "engine/core/Signal.hpp"

namespace brv {

class UISceneController;

class UIManager {
public:
    // The scene controller that registered last and still lives, or null.
    static UISceneController* CurrentSceneController();
    // Makes the controller current and raises SceneLoaded.
    static void RegisterController(UISceneController& controller);
    static Signal<>& SceneLoaded();
};

}  // namespace brv
