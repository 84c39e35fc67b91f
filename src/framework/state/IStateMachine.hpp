#pragma once
// What a state machine offers: its current state, changing it, and side commands that live
// until the state changes.

#include "framework/command/ZGCommand.hpp"

namespace brv {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual StateCommand* State() const = 0;
    virtual StateCommand* ApplyState(const ClassInfo& type, CommandArgs args = {}) = 0;
    virtual StateCommand* Execute(const ClassInfo& type, CommandArgs args = {}) = 0;
};

}  // namespace brv
