#pragma once
// Runs state commands one after another, each after its own delay, and succeeds when the last
// has succeeded. Its first argument is the std::vector<SequencedCommand>; each step receives
// one argument, its own argument list. A step that fails, or whose class is no state command,
// stalls the sequence; releasing the sequencer fails the step in progress.

#include <vector>

#include "framework/state/SequencedCommand.hpp"
#include "framework/state/StateCommand.hpp"

namespace brv {

class StateCommandSequencer : public StateCommand {
protected:
    void OnStart(const CommandArgs& args) override;
    void OnReleaseResources() override;

private:
    void startDelay();
    void startEntry();
    void entrySucceeded(StateCommand* entry);

    std::vector<SequencedCommand> _sequencedCommands;
    std::vector<Handle<StateCommand>> _commandsInProgress;
    int _currentCommandIndex = 0;
};

}  // namespace brv
