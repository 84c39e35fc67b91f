/*
 * Runs a command's life from its placement on a host object to its delayed destruction. start()
 * runs the class's triggers and then OnStart with the stored arguments, update() drives the
 * command while it runs, and FinishCommand ends it, releases its resources and schedules its
 * removal. The _running, _started and _resourcesReleased flags keep these steps in order and limit
 * the release to one run.
 */
#include "framework/command/ZGCommand.hpp"

#include <exception>

#include "base/log/Log.hpp"
#include "engine/routine/Routine.hpp"
#include "framework/behaviour/ZGSingleton.hpp"
#include "framework/state/StateCommand.hpp"
#include "framework/ui/UIManager.hpp"
#include "framework/ui/UISceneController.hpp"

namespace brv {
namespace {
constexpr float kDestroyDelay = 1.0f;  // game seconds between the finish and the destruction
}  // namespace

std::string ZGCommand<>::shortClassName() const {
    if (const ClassInfo* type = ClassInfo::find(std::type_index(typeid(*this))))
        return std::string(type->shortName());
    std::string name = ClassName::fromTypeInfo(typeid(*this));
    // The search stops at '<' so dots inside template arguments do not count: "a.b.Cmd<x.Y>" gives
    // "Cmd<x.Y>".
    size_t dot = name.substr(0, name.find('<')).rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string ZGCommand<>::describe() const {
    return gameObject().name() + " (" + ClassName::fromTypeInfo(typeid(*this)) + ")";
}

StateCommand* ZGCommand<>::ExecuteStateCommand(const ClassInfo& type, CommandArgs args) {
    return Execute<StateCommand>(type, std::move(args));
}

void ZGCommand<>::place(std::unique_ptr<ZGCommand> command, GameObject& target, CommandArgs args) {
    // Arguments and scope are set first because addComponent takes the command over and the
    // pointer is empty afterwards.
    command->_args = std::move(args);
    command->Scope = CommandScope::Target;
    target.addComponent(std::move(command));
}

// Application is the default; if several scope attributes are present, the last one decides.
CommandScope ZGCommand<>::scopeOf(const ClassInfo& type) {
    CommandScope scope = CommandScope::Application;
    for (auto& a : type.attributes())
        if (auto* s = dynamic_cast<const ZGCommandScopeAttribute*>(a.get()))
            scope = s->IsApplication ? CommandScope::Application : CommandScope::Scene;
    return scope;
}

GameObject* ZGCommand<>::hostFor(CommandScope scope, const ClassInfo& type) {
    if (scope == CommandScope::Scene) {
        UISceneController* controller = UIManager::CurrentSceneController();
        // Null when there is no current scene controller, so the caller must check.
        return controller ? &controller->gameObject() : nullptr;
    }
    GameObject* object = Engine::current().createObject(std::string(type.shortName()));
    object->setParent(ZGSingleton<>::GetRootObject());
    return object;
}

void ZGCommand<>::logFound(const ZGCommand& command) {
    log::info("Found existing command {}", command.describe());
}

void ZGCommand<>::start() {
    // A command finished before its first frame runs neither triggers nor OnStart, and _started
    // stays false, so its release hook is skipped too.
    if (!_running) return;
    _started = true;
    runTriggers();
    log::info("Executing command {}", shortClassName());
    try {
        OnStart(_args);
    } catch (const std::exception& e) {
        log::error("{} failed to start: {}", shortClassName(), e.what());
    }
}

void ZGCommand<>::runTriggers() {
    const ClassInfo* type = ClassInfo::find(std::type_index(typeid(*this)));
    if (!type) return;
    for (auto& a : type->attributes()) {
        auto* trigger = dynamic_cast<const ZGCommandTriggerAttribute*>(a.get());
        if (!trigger) continue;
        try {
            trigger->OnCommandStart(*this, _args);
        } catch (const std::exception& e) {
            log::error("start trigger of {} failed: {}", shortClassName(), e.what());
        }
    }
}

void ZGCommand<>::update() {
    if (!_running) return;
    OnUpdate();
    // OnUpdate may finish the command, and a finished one must not fire its timed call.
    if (_running) ZGScheduledBehaviour::update();
}

void ZGCommand<>::FinishCommand(bool success) {
    if (!_running) return;
    // Cleared before the hook, so a FinishCommand call from inside OnFinishCommand returns at
    // once.
    _running = false;
    _success = success;
    log::info("Finishing command {}", shortClassName());
    // A failing handler must not leave the command holding what it holds, or alive.
    std::exception_ptr handlerError;
    try {
        OnFinishCommand(success);
    } catch (...) {
        handlerError = std::current_exception();
    }
    if (_started) releaseOnce();
    // An application command has the object to itself; in the other scopes the host is shared, so
    // only this component goes.
    if (Scope == CommandScope::Application)
        engine().destroy(&gameObject(), kDestroyDelay);
    else
        startRoutine(destroySoon());
    if (handlerError) std::rethrow_exception(handlerError);
}

Routine ZGCommand<>::destroySoon() {
    co_await seconds(kDestroyDelay);
    engine().destroy(this);
}

void ZGCommand<>::releaseOnce() {
    if (_resourcesReleased) return;
    // Set before the hook, so neither a nested call nor the later onDestroy releases again.
    _resourcesReleased = true;
    try {
        OnReleaseResources();
    } catch (const std::exception& e) {
        log::error("{} failed to release: {}", shortClassName(), e.what());
    }
}

void ZGCommand<>::onDestroy() {
    log::info("Command {} has beed destroyed", shortClassName());
    // Covers a started command destroyed without finishing.
    if (_resourcesReleased || !_started) return;
    releaseOnce();
}

}  // namespace brv
