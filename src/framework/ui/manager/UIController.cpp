/*
 * Runs a controller's start as a chain: awake takes the arguments, start copies the class's
 * triggers, processTriggers steps through them, and finishStart picks the strategy and calls the
 * start hooks. Each finished trigger calls processTriggers again, so with two triggers the third
 * call reaches finishStart.
 */
#include "framework/ui/manager/UIController.hpp"

#include <exception>
#include <typeindex>

#include "base/log/Log.hpp"

namespace brv {

std::unique_ptr<UIControllerStrategy> UIController::CreateStrategy(UIController& /*controller*/) {
    return CreateStrategy();
}

void UIController::awake() {
    _args = UIManager::PollArgs(*this);
    OnInitialize();
}

void UIController::start() {
    ZGScheduledBehaviour::start();
    if (const ClassInfo* type = ClassInfo::find(std::type_index(typeid(*this))))
        for (auto& a : type->attributes())
            if (auto* trigger = dynamic_cast<const UIControllerTriggerAttribute*>(a.get()))
                _triggers.push_back(trigger->Clone());
    UIManager::RegisterController(*this);
    processTriggers();
}

void UIController::processTriggers() {
    if (_nextTrigger == _triggers.size()) {
        finishStart();
        return;
    }
    // Triggers stay alive with the controller: the next one starts while the finished one is
    // still raising its notice.
    UIControllerTriggerAttribute& trigger = *_triggers[_nextTrigger++];
    // connect returns the id only after the callback is built, so the callback reads it through a
    // shared pointer.
    auto id = std::make_shared<int>(0);
    *id = trigger.Finish.connect(this, [this, &trigger, id](UIControllerTriggerAttribute&) {
        trigger.Finish.disconnect(*id);
        processTriggers();
    });
    try {
        trigger.OnControllerStart(*this);
    } catch (const std::exception& e) {
        log::error("start trigger of {} failed: {}", gameObject().name(), e.what());
        // A trigger that throws counts as finished, so its failure does not hold up the start. If
        // it had already finished, its listener is gone and this call does not advance the chain.
        trigger.FinishTrigger();
    }
}

void UIController::finishStart() {
    if (_startFinished) return;
    _startFinished = true;
    // A strategy from UIManager wins over the class's own.
    _strategy = UIManager::GetStrategy(*this);
    if (_strategy)
        _strategy->SetController(*this);
    else
        _strategy = CreateStrategy();
    if (_args.empty())
        OnStart();
    else
        OnStart(_args);
    OnAfterStart();
}

void UIController::onDestroy() {
    ZGScheduledBehaviour::onDestroy();
    UIManager::UnregisterController(*this);
}

}  // namespace brv
