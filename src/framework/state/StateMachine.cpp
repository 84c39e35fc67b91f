#include "framework/state/StateMachine.hpp"

#include <algorithm>
#include <exception>

#include "base/log/Log.hpp"

namespace brv {

StateCommand* StateMachine::ApplyState(const ClassInfo& type, CommandArgs args) {
    // Made first, so a class of the wrong kind leaves the current state running.
    StateCommand* state =
        ZGCommand<>::ExecuteOn<StateCommand>(type, _container.HostObject(), std::move(args));
    Handle<StateCommand> previous = _state;
    _state.reset();
    // A failing fault handler of the old state still lets the change happen; its error
    // reaches the caller afterwards.
    std::exception_ptr handlerError;
    if (previous) {
        try {
            previous->Terminate(false);
        } catch (...) {
            handlerError = std::current_exception();
        }
        stopAllCommands();
    }
    _state = state;
    Handle<StateMachine> self(this);
    auto finished = [self](StateCommand* done) {
        if (self) self->stateFinished(done);
    };
    state->AsyncToken().AddResponder(Responder<StateCommand>(finished, finished));
    Changed.emit(*this);
    if (handlerError) std::rethrow_exception(handlerError);
    return state;
}

StateCommand* StateMachine::Execute(const ClassInfo& type, CommandArgs args) {
    StateCommand* command =
        ZGCommand<>::ExecuteOn<StateCommand>(type, _container.HostObject(), std::move(args));
    track(*command);
    return command;
}

void StateMachine::forget(const ZGCommand<>* command) {
    auto it = std::find_if(_commands.begin(), _commands.end(),
                           [command](auto& c) { return c.get() == command; });
    if (it != _commands.end()) _commands.erase(it);
}

void StateMachine::stateFinished(StateCommand* finished) {
    if (finished != _state.get()) return;
    _state.reset();
    stopAllCommands();
    _container.Next(finished);
}

void StateMachine::stopAllCommands() {
    // Commands destroyed with their scene never finish: nothing is left to stop.
    std::erase_if(_commands, [](auto& c) { return !c; });
    size_t attempts = _commands.size();
    for (size_t i = 0; i < attempts && !_commands.empty(); ++i) {
        ZGCommand<>* first = _commands.front().get();
        if (first && !first->IsFinishing()) first->Terminate(false);
    }
    if (!_commands.empty()) log::warn("State machine has not finished all commands");
}

}  // namespace brv
