#pragma once
// A machine whose states are commands on its container's object. Applying a state fails the
// current one (its container is not asked what comes next) and stops the side commands; a
// state that finishes by itself stops the side commands too and then asks the container's
// Next. Side commands are started through Execute and live until they finish or the state
// changes. Changed is raised after every applied state.

#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/core/Signal.hpp"
#include "framework/state/IStateMachine.hpp"
#include "framework/state/IStateMachineContainer.hpp"
#include "framework/state/StateCommand.hpp"

namespace brv {

class StateMachine : public IStateMachine, public Lifetime {
public:
    // The container must outlive the machine.
    explicit StateMachine(IStateMachineContainer& container) : _container(container) {}
    ~StateMachine() override { endLife(); }

    StateCommand* State() const override { return _state.get(); }

    // Starts the new state (at its first frame, after this call) and returns it; FrameworkError
    // for a class that is not a state command, which leaves the current state alone. When a fault
    // handler of the old state fails, the new state is still applied (State() holds it) and that
    // error is raised afterwards.
    StateCommand* ApplyState(const ClassInfo& type, CommandArgs args = {}) override;
    template <class T>
    StateCommand* ApplyState(CommandArgs args = {}) {
        return ApplyState(ClassInfo::of<T>(), std::move(args));
    }

    // Starts a side command on the host object (a single-instance class may give its running
    // command back).
    StateCommand* Execute(const ClassInfo& type, CommandArgs args = {}) override;
    template <class T>
    T* Execute(CommandArgs args = {}) {
        T* command = ZGCommand<>::ExecuteOn<T>(_container.HostObject(), std::move(args));
        track(*command);
        return command;
    }

    // Side commands that have not finished.
    size_t sideCommandCount() const { return _commands.size(); }

    Signal<StateMachine&> Changed;

private:
    template <class T>
    void track(T& command) {
        _commands.emplace_back(&command);
        Handle<StateMachine> self(this);
        auto forget = [self, done = Handle<ZGCommand<>>(&command)](auto*) {
            if (self) self->forget(done.get());
        };
        command.AsyncToken().AddResponder(Responder<typename T::TokenSubject>(forget, forget));
    }
    void forget(const ZGCommand<>* command);
    void stateFinished(StateCommand* finished);
    void stopAllCommands();

    IStateMachineContainer& _container;
    std::vector<Handle<ZGCommand<>>> _commands;
    Handle<StateCommand> _state;
};

}  // namespace brv
