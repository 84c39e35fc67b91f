/*
 * Each child's token reports its success to childSucceeded, which crosses that child off and
 * finishes the command when none is left. On release, the children not yet crossed off go to
 * failAll.
 */
#include "framework/state/ParallelStateCommand.hpp"

#include <algorithm>

namespace brv {

void ParallelStateCommand::OnStart(const CommandArgs& args) {
    std::vector<StateCommand*> children;
    // The arguments are all checked before a responder is attached, so a bad one leaves no child
    // subscribed.
    for (auto& arg : args) {
        StateCommand* child = stateCommandArg(arg);
        if (child->IsFinishing()) throw FrameworkError("a child of a parallel wait has finished");
        children.push_back(child);
    }
    Handle<ParallelStateCommand> self(this);
    for (StateCommand* child : children) {
        child->AsyncToken().AddResponder(Responder<StateCommand>([self](StateCommand* done) {
            if (self) self->childSucceeded(done);
        }));
        _commandsInProgress.emplace_back(child);
    }
}

void ParallelStateCommand::childSucceeded(StateCommand* child) {
    if (!IsRunning()) return;
    std::erase_if(_commandsInProgress, [child](auto& c) { return c.get() == child; });
    if (_commandsInProgress.empty()) FinishCommand(true);
}

void ParallelStateCommand::OnReleaseResources() { failAll(_commandsInProgress); }

void failAll(std::vector<Handle<StateCommand>>& commands) {
    // Works on a copy with the list already emptied, so a responder that changes the list during
    // Terminate cannot disturb the loop.
    auto running = commands;
    commands.clear();
    for (auto& c : running)
        if (c && !c->IsFinishing()) c->Terminate(false);
}

}  // namespace brv
