#pragma once
// A component that drives one piece of UI. At creation it takes the argument list waiting in
// UIManager (the first controller of a freshly loaded scene gets the load's arguments); at its
// first frame it registers, runs its class's triggers one after another, takes its strategy,
// then runs OnStart(args) (or OnStart() without arguments) and OnAfterStart. A trigger that
// never finishes keeps the controller from starting. The class's attributes are read from its
// ClassInfo, so a class with triggers is named (ClassInfo::of) before it is added, as
// TemplateFactory does.

#include <memory>
#include <vector>

#include "framework/behaviour/ZGScheduledBehaviour.hpp"
#include "framework/ui/UIManager.hpp"
#include "framework/ui/manager/UIControllerAttributes.hpp"
#include "framework/ui/manager/UIControllerStrategy.hpp"
#include "framework/ui/manager/UIControllerStrategyFactory.hpp"

namespace brv {

class UIController : public ZGScheduledBehaviour, public UIControllerStrategyFactory {
public:
    const ControllerArgs& Args() const { return _args; }
    // The strategy taken at the start, or null.
    UIControllerStrategy* Strategy() const { return _strategy.get(); }
    bool StartFinished() const { return _startFinished; }

    std::unique_ptr<UIControllerStrategy> CreateStrategy(UIController& controller) override;

    template <class TScene>
    static std::shared_ptr<SceneLoad> LoadScene(ControllerArgs args = {}) {
        return UIManager::Load(ClassInfo::of<TScene>(), std::move(args));
    }

protected:
    void awake() final;
    void start() override;
    void onDestroy() override;

    virtual std::unique_ptr<UIControllerStrategy> CreateStrategy() { return nullptr; }
    virtual void OnInitialize() {}
    virtual void OnAfterStart() {}
    virtual void OnStart() {}
    virtual void OnStart(const ControllerArgs& /*args*/) {}

private:
    void processTriggers();
    void finishStart();

    std::vector<std::unique_ptr<UIControllerTriggerAttribute>> _triggers;  // in class order
    size_t _nextTrigger = 0;
    ControllerArgs _args;
    std::unique_ptr<UIControllerStrategy> _strategy;
    bool _startFinished = false;
};

}  // namespace brv
