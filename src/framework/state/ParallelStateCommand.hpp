#pragma once
// Waits for several running state commands (its arguments, each a StateCommand*) and succeeds
// once every one of them has succeeded. A child that fails is never crossed off, so the wait
// then lasts until something else finishes it; its release fails the children still running.

#include <vector>

#include "framework/state/StateCommand.hpp"

namespace brv {

class ParallelStateCommand : public StateCommand {
protected:
    void OnStart(const CommandArgs& args) override;
    void OnReleaseResources() override;

private:
    void childSucceeded(StateCommand* child);

    std::vector<Handle<StateCommand>> _commandsInProgress;
};

// Fails every listed command that still runs, then empties the list.
void failAll(std::vector<Handle<StateCommand>>& commands);

}  // namespace brv
