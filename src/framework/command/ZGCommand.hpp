#pragma once
// A framework command: a component that does one piece of work, possibly over many frames, and
// then finishes exactly once with success or failure, releases what it holds and removes
// itself a game second later. ZGCommand<> is the base; ZGCommand<T> adds the completion token
// other code waits on.
//
// Life of a command: added running but not started; its first frame runs the class's triggers
// and OnStart; every frame while it runs calls OnUpdate and its timed call; FinishCommand (or
// Terminate from outside) fires the token, runs OnReleaseResources if it had started, and
// schedules its destruction. A command destroyed while still running (with its scene) is
// released without finishing, and its token never fires. After the quit notice nothing is
// released.
//
// Starting: ExecuteOn puts a command on a given object; Execute chooses the object from the
// class's scope attribute (see CommandAttributes.hpp) and reuses the running command of a
// single-instance class.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "framework/async/AsyncToken.hpp"
#include "framework/behaviour/ZGScheduledBehaviour.hpp"
#include "framework/command/CommandAttributes.hpp"
#include "framework/command/CommandScope.hpp"
#include "framework/util/ClassInfo.hpp"
#include "framework/util/FrameworkError.hpp"

namespace brv {

using CommandArgs = std::vector<std::any>;

class StateCommand;

template <class T = void>
class ZGCommand;

template <>
class ZGCommand<void> : public ZGScheduledBehaviour {
public:
    CommandScope Scope = CommandScope::Target;

    bool FinishedWithSuccess() const { return _success; }
    // Started and not yet finishing.
    bool IsRunning() const { return _running && _started; }
    // True from the moment the finish begins.
    bool IsFinishing() const { return !_running; }
    // Finishes the command if it still runs.
    void Terminate(bool success) { FinishCommand(success); }

    // The class name without namespaces, as the log lines show it.
    std::string shortClassName() const;
    // "object (class)".
    std::string describe() const;

    // Puts a new TCommand on the target; for a single-instance class, the target's running
    // TCommand when it has one.
    template <class TCommand>
    static TCommand* ExecuteOn(GameObject& target, CommandArgs args = {}) {
        const ClassInfo& type = ClassInfo::of<TCommand>();
        if (type.hasExactly<SingletoneAttribute>())
            if (auto* running = firstRunning(target.getComponents<TCommand>())) return running;
        return ExecuteOn<TCommand>(type, target, std::move(args));
    }
    // Puts a new command of a class known at run time on the target, which must be a TCommand
    // (FrameworkError otherwise, and nothing is added).
    template <class TCommand = ZGCommand<>>
    static TCommand* ExecuteOn(const ClassInfo& type, GameObject& target, CommandArgs args = {}) {
        std::unique_ptr<ZGCommand> made = make<TCommand>(type);
        auto* command = made.get();
        place(std::move(made), target, std::move(args));
        return static_cast<TCommand*>(command);
    }

    // Starts a TCommand where its class's scope says; null for a scene command while no scene
    // controller is registered.
    template <class TCommand>
    static TCommand* Execute(CommandArgs args = {}) {
        return Execute<TCommand>(ClassInfo::of<TCommand>(), std::move(args));
    }
    // The same with a component of the given class, which must be a TCommand; the policies
    // are still those of TCommand.
    template <class TCommand>
    static TCommand* Execute(const ClassInfo& type, CommandArgs args = {}) {
        const ClassInfo& policy = ClassInfo::of<TCommand>();
        if (policy.hasExactly<SingletoneAttribute>())
            if (auto* running = firstRunning(Engine::current().findObjectsOfType<TCommand>(true)))
                return running;
        std::unique_ptr<ZGCommand> made = make<TCommand>(type);
        CommandScope scope = scopeOf(policy);
        // An application command's own object is named after the class asked for, TCommand.
        GameObject* host = hostFor(scope, policy);
        if (!host) return nullptr;
        auto* command = static_cast<TCommand*>(made.get());
        place(std::move(made), *host, std::move(args));
        command->Scope = scope;
        return command;
    }
    static StateCommand* ExecuteStateCommand(const ClassInfo& type, CommandArgs args = {});

protected:
    virtual void OnStart(const CommandArgs& args) = 0;
    virtual void OnUpdate() {}
    virtual void OnFinishCommand(bool /*success*/) {}

    // The finishing sequence; does nothing once the command has begun to finish. An error
    // from a token handler still reaches the caller, after the release and the scheduled
    // destruction.
    void FinishCommand(bool success);

    void start() final;
    void update() final;
    void onDestroy() final;
    void onApplicationQuit() override { _resourcesReleased = true; }

    CommandArgs _args;
    bool _running = true;
    bool _started = false;
    bool _resourcesReleased = false;
    bool _success = false;

private:
    template <class TCommand>
    static TCommand* firstRunning(const std::vector<TCommand*>& candidates) {
        for (TCommand* c : candidates)
            if (c->_running) {
                logFound(*c);
                return c;
            }
        return nullptr;
    }
    template <class TCommand>
    static std::unique_ptr<ZGCommand> make(const ClassInfo& type) {
        static_assert(std::is_base_of_v<ZGCommand<>, TCommand>);
        std::unique_ptr<Component> made = type.create();
        if (!dynamic_cast<TCommand*>(made.get()))
            throw FrameworkError(type.fullName() + " is not a " + ClassName::of<TCommand>());
        return std::unique_ptr<ZGCommand>(static_cast<ZGCommand*>(made.release()));
    }
    static void place(std::unique_ptr<ZGCommand> command, GameObject& target, CommandArgs args);
    static CommandScope scopeOf(const ClassInfo& type);
    static GameObject* hostFor(CommandScope scope, const ClassInfo& type);
    static void logFound(const ZGCommand& command);
    void releaseOnce();
    void runTriggers();
    Routine destroySoon();
};

// A command with a completion token: success fires its response, failure its fault.
template <class T>
class ZGCommand : public ZGCommand<void> {
public:
    using TokenSubject = T;

    // The command is a T only once its construction has finished, so the token learns its
    // subject when it is first reached.
    ZGCommand() : _asyncToken(nullptr) {}

    brv::AsyncToken<T>& AsyncToken() {
        _asyncToken.setSubject(static_cast<T*>(this));
        return _asyncToken;
    }

protected:
    void OnFinishCommand(bool success) final {
        _asyncToken.setSubject(static_cast<T*>(this));
        if (success)
            _asyncToken.FireResponse();
        else
            _asyncToken.FireFault();
    }

private:
    brv::AsyncToken<T> _asyncToken;
};

}  // namespace brv
