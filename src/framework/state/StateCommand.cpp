/*
 * Accepts only a non-null pointer stored as exactly StateCommand*; a pointer stored as a derived
 * type is refused.
 */
#include "framework/state/StateCommand.hpp"

namespace brv {

StateCommand* stateCommandArg(const std::any& arg) {
    if (auto* command = std::any_cast<StateCommand*>(&arg); command && *command) return *command;
    throw FrameworkError("argument is not a state command");
}

}  // namespace brv
