/*
 * Keeps the screen layer's state in one process-wide Registry and carries it through a scene
 * change. Load forgets the old controllers, queues the arguments and asks the engine for the
 * scene; the next controller to call PollArgs takes the arguments, and RegisterController
 * announces a scene controller. Strategies come from the handlers, asked in turn until one
 * supplies a strategy.
 */
#include "framework/ui/UIManager.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "engine/core/GlobalState.hpp"
#include "framework/ui/UISceneController.hpp"
#include "framework/ui/manager/UIControllerAttributes.hpp"
#include "framework/ui/manager/UIManagerHandler.hpp"
#include "framework/util/FrameworkError.hpp"

namespace brv {
namespace {

// Controllers are held by Handle, so one that died without unregistering reads as null; handlers
// are shared and stay alive while listed here.
struct Registry {
    Signal<> sceneLoaded;
    std::vector<std::shared_ptr<UIManagerHandler>> handlers;
    Handle<UISceneController> current;
    std::vector<Handle<UIController>> controllers;
    std::vector<ControllerArgs> args;  // a stack: the last pushed is handed out first
    ClassRef currentSceneType = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

// A reset replaces the whole Registry, so handlers must be added again afterwards.
// LoadingSceneType lives outside it and keeps its value.
[[maybe_unused]] const bool g_reset = GlobalState::add("UIManager", [] { registry() = {}; });

}  // namespace

ClassRef UIManager::LoadingSceneType = &ClassInfo::of<UISceneController>();

UIManager& UIManager::Instance() {
    static UIManager instance;
    return instance;
}

Signal<>& UIManager::SceneLoaded() { return registry().sceneLoaded; }

UISceneController* UIManager::CurrentSceneController() { return registry().current.get(); }

void UIManager::AddHandler(std::shared_ptr<UIManagerHandler> handler) {
    if (handler) registry().handlers.push_back(std::move(handler));
}

std::shared_ptr<SceneLoad> UIManager::Load(const ClassInfo& type) {
    log::info("Loading scene of {}", type.shortName());
    return Load(type, {});
}

std::shared_ptr<SceneLoad> UIManager::Load(const ClassInfo& type, ControllerArgs args) {
    Registry& r = registry();
    // CurrentSceneController is null from here until a scene controller polls or registers, so the
    // blocker calls do nothing in between.
    r.current.reset();
    r.controllers.clear();
    r.currentSceneType = &type;
    // An empty list is pushed too; without it the next controller could take a list left over from
    // an earlier load. With A and then B queued, the first poll gets B and the second gets A.
    r.args.push_back(std::move(args));
    auto* name = type.attribute<UISceneNameAttribute>();
    if (!name)
        throw FrameworkError("Scene name for type " + type.fullName() +
                             " not defined. Use UISceneNameAttribute");
    return Engine::current().loadSceneAsync(name->Name);
}

void UIManager::ShowBlocker() {
    if (auto* controller = CurrentSceneController()) controller->ShowBlocker();
}

void UIManager::HideBlocker() {
    if (auto* controller = CurrentSceneController()) controller->HideBlocker();
}

void UIManager::RegisterController(UIController& controller) {
    Registry& r = registry();
    r.controllers.emplace_back(&controller);
    if (auto* scene = dynamic_cast<UISceneController*>(&controller)) {
        r.current = scene;
        // Raised last, so listeners already find the controller through CurrentSceneController and
        // Controllers.
        r.sceneLoaded.emit();
    }
}

void UIManager::UnregisterController(UIController& controller) {
    // Dead handles are swept out in the same pass. The current scene controller is a separate
    // handle, which this leaves as it is.
    std::erase_if(registry().controllers,
                  [&](const Handle<UIController>& c) { return !c || c.get() == &controller; });
}

ControllerArgs UIManager::PollArgs(UIController& controller) {
    Registry& r = registry();
    // Makes a scene controller current before it registers, without raising SceneLoaded yet.
    if (auto* scene = dynamic_cast<UISceneController*>(&controller)) r.current = scene;
    if (r.args.empty()) return {};
    ControllerArgs top = std::move(r.args.back());
    r.args.pop_back();
    return top;
}

std::unique_ptr<UIControllerStrategy> UIManager::GetStrategy(UIController& controller) {
    // Copied: a handler may add another while it is asked.
    auto handlers = registry().handlers;
    for (auto& handler : handlers)
        if (auto* factory = handler->GetStrategyFactory())
            if (auto strategy = factory->CreateStrategy(controller)) return strategy;
    return nullptr;
}

ClassRef UIManager::CurrentSceneType() { return registry().currentSceneType; }

std::vector<UIController*> UIManager::Controllers() {
    std::vector<UIController*> out;
    for (auto& c : registry().controllers)
        if (UIController* live = c.get()) out.push_back(live);
    return out;
}

}  // namespace brv
