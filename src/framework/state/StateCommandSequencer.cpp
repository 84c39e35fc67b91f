/*
 * Alternates between a TimeCommand and the step it delays: startDelay waits, startEntry runs the
 * step, and entrySucceeded advances the index, then goes round again or finishes. The index moves
 * only on success, so it names the same entry through both its delay and its run.
 */
#include "framework/state/StateCommandSequencer.hpp"

#include <algorithm>

#include "framework/state/ParallelStateCommand.hpp"
#include "framework/state/TimeCommand.hpp"

namespace brv {

void StateCommandSequencer::OnStart(const CommandArgs& args) {
    auto* steps = args.empty() ? nullptr : std::any_cast<std::vector<SequencedCommand>>(&args[0]);
    if (!steps) throw FrameworkError("a sequence needs its list of steps");
    if (steps->empty()) throw FrameworkError("a sequence needs at least one step");
    // The steps are copied because they are read again after each delay, long after OnStart has
    // returned.
    _sequencedCommands = *steps;
    startDelay();
}

void StateCommandSequencer::startDelay() {
    const SequencedCommand& entry = _sequencedCommands.at(_currentCommandIndex);
    auto* delay = ExecuteOn<TimeCommand>(gameObject(), {entry.DelayBeforeStart});
    Handle<StateCommandSequencer> self(this);
    delay->AsyncToken().AddResponder(Responder<StateCommand>([self](StateCommand*) {
        if (self) self->startEntry();
    }));
}

void StateCommandSequencer::startEntry() {
    const SequencedCommand& entry = _sequencedCommands.at(_currentCommandIndex);
    if (!entry.CommandType) throw FrameworkError("a sequence step without a class");
    auto* command =
        ExecuteOn<StateCommand>(*entry.CommandType, gameObject(), {entry.CommandParams});
    Handle<StateCommandSequencer> self(this);
    command->AsyncToken().AddResponder(Responder<StateCommand>([self](StateCommand* done) {
        if (self) self->entrySucceeded(done);
    }));
    _commandsInProgress.emplace_back(command);
}

void StateCommandSequencer::entrySucceeded(StateCommand* entry) {
    std::erase_if(_commandsInProgress, [entry](auto& c) { return c.get() == entry; });
    ++_currentCommandIndex;
    // With two steps the index goes 0, 1, 2: at 1 the second delay starts, at 2 the sequence
    // succeeds.
    if (_currentCommandIndex < static_cast<int>(_sequencedCommands.size()))
        startDelay();
    else
        FinishCommand(true);
}

void StateCommandSequencer::OnReleaseResources() { failAll(_commandsInProgress); }

}  // namespace brv
