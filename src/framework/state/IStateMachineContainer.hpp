#pragma once
// The owner of a StateMachine: it hosts the machine's commands and decides what follows a state
// that finished by itself.

namespace brv {

class GameObject;
class StateCommand;

class IStateMachineContainer {
public:
    virtual ~IStateMachineContainer() = default;
    // The current state finished by itself (the machine has no state during this call).
    virtual void Next(StateCommand* previousState) = 0;
    // The object the machine puts its commands on.
    virtual GameObject& HostObject() = 0;
};

}  // namespace brv
