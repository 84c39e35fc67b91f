#pragma once
// A container that picks the next state from a table keyed by the exact class of the state
// that finished: each row names the state to apply after a success and after a failure. The
// next state receives the outer container (IStateMachineContainer*) as its only argument. A
// finished state whose class has no row ends the flow.

#include <vector>

#include "framework/state/IStateMachineContainer.hpp"
#include "framework/state/StateMachine.hpp"

namespace brv {

class StateFlow : public IStateMachineContainer {
public:
    struct NextStatePair {
        NextStatePair(ClassRef target, ClassRef success, ClassRef fail)
            : Success(success), Fail(fail), Target(target) {}
        NextStatePair(ClassRef target, ClassRef success)
            : NextStatePair(target, success, success) {}
        ClassRef Success;
        ClassRef Fail;
        ClassRef Target;
    };

    // Both must outlive the flow; the machine's container is normally this flow.
    StateFlow(IStateMachineContainer& container, StateMachine& stateMachine)
        : _container(container), _stateMachine(stateMachine) {}

    void Add(NextStatePair row) { _stateFlow.push_back(row); }

    void Next(StateCommand* prevState) override;
    GameObject& HostObject() override { return _container.HostObject(); }

private:
    std::vector<NextStatePair> _stateFlow;
    IStateMachineContainer& _container;
    StateMachine& _stateMachine;
};

}  // namespace brv
