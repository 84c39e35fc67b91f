/*
 * Looks up the finished state's dynamic class and applies the follow-up for its result. The first
 * matching row wins, and an unset follow-up class ends the flow as a missing row does.
 */
#include "framework/state/StateFlow.hpp"

#include <algorithm>

namespace brv {

void StateFlow::Next(StateCommand* prevState) {
    if (!prevState) return;
    std::type_index finished(typeid(*prevState));
    auto row = std::ranges::find_if(_stateFlow, [&](const NextStatePair& r) {
        return r.Target && r.Target->type() == finished;
    });
    if (row == _stateFlow.end()) return;
    ClassRef next = prevState->FinishedWithSuccess() ? row->Success : row->Fail;
    if (!next) return;
    _stateMachine.ApplyState(*next, {static_cast<IStateMachineContainer*>(&_container)});
}

}  // namespace brv
