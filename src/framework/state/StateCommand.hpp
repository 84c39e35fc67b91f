#pragma once
// A command that can be a state of a StateMachine. A bare StateCommand does nothing and runs
// until something finishes it.

#include "framework/command/ZGCommand.hpp"

namespace brv {

class StateCommand : public ZGCommand<StateCommand> {
protected:
    void OnStart(const CommandArgs& /*args*/) override {}
};

// A state command argument: the command held in an argument list (FrameworkError otherwise).
StateCommand* stateCommandArg(const std::any& arg);

}  // namespace brv
