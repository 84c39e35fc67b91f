#pragma once
// The registry of the screen layer. It loads the scene of a scene controller class (named by the
// class's UISceneNameAttribute), hands the load's arguments to the first controller that wakes
// up in the new scene, keeps the stack of live controllers and the current scene controller,
// raises SceneLoaded when a scene controller registers, and asks its handlers, in the order
// added, for the strategies of starting controllers.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Signal.hpp"
#include "framework/util/ClassInfo.hpp"

namespace brv {

class UIController;
class UISceneController;
class UIControllerStrategy;
class UIManagerHandler;

using ControllerArgs = std::vector<std::any>;

class UIManager {
public:
    // The manager object; it holds nothing, everything here is static.
    static UIManager& Instance();
    static Signal<>& SceneLoaded();
    // The scene controller that registered last and still lives, or null.
    static UISceneController* CurrentSceneController();
    static void AddHandler(std::shared_ptr<UIManagerHandler> handler);

    // Requests the class's scene with no arguments (or the given ones) and returns the load in
    // progress. FrameworkError when the class names no scene; the arguments stay queued then,
    // for the next controller that wakes up.
    static std::shared_ptr<SceneLoad> Load(const ClassInfo& type);
    static std::shared_ptr<SceneLoad> Load(const ClassInfo& type, ControllerArgs args);
    template <class A>
    static const A* GetAttribute(const ClassInfo& type) {
        return type.attribute<A>();
    }
    // Blocks or unblocks all UI input of the current scene controller's scene; nothing without
    // a current scene controller.
    static void ShowBlocker();
    static void HideBlocker();

    // ---- used by the controllers
    static void RegisterController(UIController& controller);
    // Takes the controller off the stack of live controllers.
    static void UnregisterController(UIController& controller);
    // The argument list waiting for a controller that is being created, or an empty one.
    static ControllerArgs PollArgs(UIController& controller);
    // The first strategy the handlers supply for the controller, or null.
    static std::unique_ptr<UIControllerStrategy> GetStrategy(UIController& controller);

    // The scene controller class whose scene was requested last, or null.
    static ClassRef CurrentSceneType();
    // Live controllers, the last registered last.
    static std::vector<UIController*> Controllers();
    static ClassRef LoadingSceneType;

private:
    UIManager() = default;
};

}  // namespace brv
