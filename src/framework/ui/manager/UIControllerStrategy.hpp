#pragma once
// An object a controller delegates to, supplied by a registered UIManagerHandler.
// UIControllerStrategyTyped<T> reaches its controller as the class it was written for.

#include "engine/core/Lifetime.hpp"
#include "framework/util/ClassName.hpp"
#include "framework/util/FrameworkError.hpp"

namespace brv {

class UIController;

class UIControllerStrategy {
public:
    virtual ~UIControllerStrategy() = default;

    void SetController(UIController& controller);
    // The controller, or null once it is gone.
    UIController* BaseController() const { return _controller.get(); }
    void Initialize() { OnInitialize(); }
    virtual bool TriggerSuppressed() const { return false; }

protected:
    virtual void OnInitialize() {}

private:
    Handle<UIController> _controller;
};

template <class T>
class UIControllerStrategyTyped : public UIControllerStrategy {
public:
    // FrameworkError when the controller is gone or of another class.
    T& Controller() const {
        if (auto* typed = dynamic_cast<T*>(BaseController())) return *typed;
        throw FrameworkError("strategy controller is not a " + ClassName::of<T>());
    }
};

}  // namespace brv
